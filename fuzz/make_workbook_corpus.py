#!/usr/bin/env python3
"""Writes the small seed workbooks of fuzz_workbook_reader, each under the
4,096 bytes that scripts/fuzz.sh lets the fuzzer grow an input to."""
import os
import zipfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'fuzz_workbook_reader')
NS = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'


def xlsx(name, rows, merged=None, formula=False):
    strings = []
    data = ''
    for r, row in enumerate(rows, 1):
        data += '<row r="%d">' % r
        for c, value in enumerate(row):
            ref = chr(65 + c) + str(r)
            if isinstance(value, float):
                data += '<c r="%s"><v>%s</v></c>' % (ref, value)
            else:
                strings.append(value)
                data += '<c r="%s" t="s"><v>%d</v></c>' % (ref, len(strings) - 1)
        data += '</row>'
    if formula:
        data += '<row r="%d"><c r="A%d" t="str"><f>B1&amp;C1</f><v>Ann Lee</v></c></row>' % (
            len(rows) + 1, len(rows) + 1)
    merge = '<mergeCells count="1"><mergeCell ref="%s"/></mergeCells>' % merged if merged else ''
    with zipfile.ZipFile(os.path.join(HERE, name), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml',
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="xml" ContentType="application/xml"/></Types>')
        z.writestr('_rels/.rels',
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                   'relationships"><Relationship Id="rId1" Type="%s/officeDocument" '
                   'Target="xl/workbook.xml"/></Relationships>' % REL)
        z.writestr('xl/workbook.xml',
                   '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="7A" sheetId="1" '
                   'r:id="rId1"/></sheets></workbook>' % (NS, REL))
        z.writestr('xl/_rels/workbook.xml.rels',
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                   'relationships"><Relationship Id="rId1" Type="%s/worksheet" '
                   'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" '
                   'Type="%s/sharedStrings" Target="sharedStrings.xml"/></Relationships>'
                   % (REL, REL))
        z.writestr('xl/worksheets/sheet1.xml',
                   '<worksheet xmlns="%s"><sheetData>%s</sheetData>%s</worksheet>'
                   % (NS, data, merge))
        z.writestr('xl/sharedStrings.xml',
                   '<sst xmlns="%s">%s</sst>' % (NS, ''.join('<si><t>%s</t></si>' % s
                                                              for s in strings)))


def ods(name, rows, repeated=False):
    table = ''
    for row in rows:
        table += '<table:table-row%s>' % (' table:number-rows-repeated="3"' if repeated else '')
        for value in row:
            if isinstance(value, float):
                table += ('<table:table-cell office:value-type="float" office:value="%s">'
                          '<text:p>%s</text:p></table:table-cell>' % (value, value))
            elif value.startswith('20'):
                table += ('<table:table-cell office:value-type="date" office:date-value="%s">'
                          '<text:p>%s</text:p></table:table-cell>' % (value, value))
            else:
                table += ('<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                          '</table:table-cell>' % value)
        table += '</table:table-row>'
    content = ('<office:document-content '
               'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
               'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
               'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">'
               '<office:body><office:spreadsheet><table:table table:name="7B">%s</table:table>'
               '</office:spreadsheet></office:body></office:document-content>' % table)
    with zipfile.ZipFile(os.path.join(HERE, name), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
        z.writestr('content.xml', content)


os.makedirs(HERE, exist_ok=True)
xlsx('title-row.xlsx', [['Class list 7A'], ['Legal Surname', 'Preferred Forename', 'Reg Group'],
                        ["O'Neill", 'Mary', '7A'], ['Smith', 'John', 7.0]], merged='A1:C1')
xlsx('formula.xlsx', [['Name', 'Ann', 'Lee']], formula=True)
ods('dates.ods', [['Forename', 'Surname', 'Date of Birth'], ['Åsa', 'Lind', '2013-04-02'],
                  ['2013-05-06', 'Fox', 3.0]])
ods('repeated.ods', [['Ann Lee', '7A']], repeated=True)
for name in sorted(os.listdir(HERE)):
    assert os.path.getsize(os.path.join(HERE, name)) < 4096, name
