#!/usr/bin/python3
"""Reads a register workbook with openpyxl, an independent reader, and
prints what a test needs to know of it as JSON.

    readregisterworkbook.py WORKBOOK [ROW,COLUMN,MARK ...]

The marks are written into the pupils' day cells (ROW and COLUMN count
pupils and days from 0) before the totals' formulas are worked out, by a
small evaluator of the COUNTIF sums the workbook holds.
"""
import json
import re
import sys

import openpyxl
from openpyxl.utils import range_boundaries
from openpyxl.utils.datetime import from_excel

HEADING_ROW = 5
FIRST_PUPIL_ROW = 6
FIRST_DAY_COLUMN = 4
COUNTIF = re.compile(r'COUNTIF\(([A-Z]+[0-9]+:[A-Z]+[0-9]+),"([^"]*)"\)')


def evaluate(ws, formula):
    if not isinstance(formula, str) or not formula.startswith('='):
        return None
    total = 0
    terms = formula[1:].split('+')
    for term in terms:
        match = COUNTIF.fullmatch(term)
        if not match:
            raise ValueError('not a sum of COUNTIFs: ' + formula)
        first_col, first_row, last_col, last_row = range_boundaries(match.group(1))
        wanted = match.group(2).lower()
        for row in ws.iter_rows(min_row=first_row, max_row=last_row, min_col=first_col,
                                max_col=last_col, values_only=True):
            total += sum(1 for v in row if isinstance(v, str) and v.lower() == wanted)
    return total


def fill_of(cell):
    colour = cell.fill.fgColor.rgb if cell.fill and cell.fill.fill_type == 'solid' else None
    return colour[-6:] if isinstance(colour, str) else None


def main():
    wb = openpyxl.load_workbook(sys.argv[1])
    ws = wb.active
    days = []
    column = FIRST_DAY_COLUMN
    while isinstance(ws.cell(HEADING_ROW, column).value, (int, float)):
        days.append(column)
        column += 1
    total_column = column
    pupils = []
    row = FIRST_PUPIL_ROW
    while ws.cell(row, 1).value is not None or ws.cell(row, 2).value not in (None, 'Total'):
        pupils.append([ws.cell(row, c).value or '' for c in (1, 2, 3)])
        row += 1
    total_row = row
    for mark in sys.argv[2:]:
        pupil, day, text = mark.split(',', 2)
        ws.cell(FIRST_PUPIL_ROW + int(pupil), FIRST_DAY_COLUMN + int(day)).value = text
    notes = {}
    for c in days:
        cell = ws.cell(HEADING_ROW, c)
        if cell.comment:
            notes[from_excel(cell.value).date().isoformat()] = cell.comment.text
    result = {
        'title': ws.title,
        'className': ws.cell(1, 1).value,
        'headings': [ws.cell(HEADING_ROW, c).value for c in (1, 2, 3)],
        'days': [from_excel(ws.cell(HEADING_ROW, c).value).date().isoformat() for c in days],
        'weekdays': [ws.cell(HEADING_ROW - 1, c).value for c in days],
        'shades': {from_excel(ws.cell(HEADING_ROW, c).value).date().isoformat():
                   fill_of(ws.cell(HEADING_ROW, c)) for c in days
                   if fill_of(ws.cell(HEADING_ROW, c))},
        'notes': notes,
        'pupils': pupils,
        'pupilTotals': [evaluate(ws, ws.cell(r, total_column).value)
                        for r in range(FIRST_PUPIL_ROW, total_row)],
        'dayTotals': [evaluate(ws, ws.cell(total_row, c).value) for c in days],
        'count': ws.cell(total_row + 2, 1).value,
        'frozen': ws.freeze_panes,
        'orientation': ws.page_setup.orientation,
        'fitToPage': bool(ws.sheet_properties.pageSetUpPr.fitToPage),
        'fitToHeight': ws.page_setup.fitToHeight,
        'printTitleRows': ws.print_title_rows,
        'printTitleColumns': ws.print_title_cols,
        'documentTitle': wb.properties.title,
        'subject': wb.properties.subject,
    }
    json.dump(result, sys.stdout)


main()
