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


def xlsx_writers(name):
    """What other writers put in a workbook: absolute part names, a hidden
    sheet and a chart sheet, a date style, inline and rich strings with a
    phonetic reading and escapes, an array formula."""
    with zipfile.ZipFile(os.path.join(HERE, name), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('_rels/.rels',
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                   'relationships"><Relationship Id="rId1" Type="%s/officeDocument" '
                   'Target="/xl/workbook.xml"/></Relationships>' % REL)
        z.writestr('xl/workbook.xml',
                   '<workbook xmlns="%s" xmlns:r="%s"><workbookPr date1904="0"/><sheets>'
                   '<sheet name="Lists" sheetId="3" state="hidden" r:id="rId3"/>'
                   '<sheet name="Chart" sheetId="2" r:id="rId2"/>'
                   '<sheet name="7A" sheetId="1" r:id="rId1"/></sheets></workbook>' % (NS, REL))
        z.writestr('xl/_rels/workbook.xml.rels',
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                   'relationships"><Relationship Id="rId1" Type="%s/worksheet" '
                   'Target="/xl/worksheets/sheet1.xml"/><Relationship Id="rId2" '
                   'Type="%s/chartsheet" Target="chartsheets/sheet1.xml"/><Relationship '
                   'Id="rId3" Type="%s/worksheet" Target="worksheets/sheet2.xml"/>'
                   '<Relationship Id="rId4" Type="%s/sharedStrings" Target="SharedStrings.xml"/>'
                   '<Relationship Id="rId5" Type="%s/styles" Target="styles.xml"/>'
                   '</Relationships>' % (REL, REL, REL, REL, REL))
        z.writestr('xl/styles.xml',
                   '<styleSheet xmlns="%s"><numFmts count="1"><numFmt numFmtId="164" '
                   'formatCode="dd/mm/yyyy"/></numFmts><cellXfs count="3"><xf numFmtId="0"/>'
                   '<xf numFmtId="164"/><xf numFmtId="20"/></cellXfs></styleSheet>' % NS)
        z.writestr('xl/SharedStrings.xml',
                   '<sst xmlns="%s"><si><t>Surname</t></si><si><t xml:space="preserve">Mary '
                   '</t><r><rPr><b/></rPr><t>O_x005F_x0027_Neill</t></r></si><si><t>山田</t>'
                   '<rPh sb="0" eb="2"><t>ヤマダ</t></rPh></si><si/></sst>' % NS)
        z.writestr('xl/worksheets/sheet1.xml',
                   '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>'
                   '<c r="B1" t="inlineStr"><is><t>Born</t></is></c></row><row r="2">'
                   '<c r="A2" t="s"><v>1</v></c><c r="B2" s="1"><v>41366</v></c>'
                   '<c r="C2" s="2"><v>0.5</v></c></row><row><c t="s"><v>2</v></c><c t="s">'
                   '<v>3</v></c><c><f t="array" ref="C3:C4">ROW(1:2)</f><v>1</v></c></row>'
                   '</sheetData><mergeCells><mergeCell ref="A1:A1"/></mergeCells></worksheet>'
                   % NS)
        z.writestr('xl/worksheets/sheet2.xml',
                   '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1" t="b"><v>1</v></c>'
                   '</row></sheetData></worksheet>' % NS)
        z.writestr('xl/chartsheets/sheet1.xml', '<chartsheet xmlns="%s"/>' % NS)
        z.writestr('__MACOSX/._workbook.xml', b'\0\5\26\7\0\2\0\0Mac OS X')


def ods_styled(name):
    """An office suite's spreadsheet: styles, a hidden table, spans, lines,
    spaces, a comment, repeats and an empty part no reader needs."""
    content = (
        '<office:document-content '
        'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
        'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0">'
        '<office:automatic-styles><style:style style:name="ta2" style:family="table">'
        '<style:table-properties table:display="false"/></style:style>'
        '<style:style style:name="ce1" style:family="table-cell">'
        '<style:paragraph-properties fo:text-align="center"/></style:style>'
        '</office:automatic-styles><office:body><office:spreadsheet>'
        '<table:table table:name="Hidden" table:style-name="ta2"><table:table-row>'
        '<table:table-cell office:value-type="boolean" office:boolean-value="true"/>'
        '</table:table-row></table:table><table:table table:name="7C"><table:table-row>'
        '<table:table-cell table:style-name="ce1" table:number-columns-spanned="2" '
        'table:number-rows-spanned="1" office:value-type="string"><text:p>Class 7C</text:p>'
        '</table:table-cell><table:covered-table-cell/></table:table-row>'
        '<table:table-row table:number-rows-repeated="2"><table:table-cell '
        'office:value-type="string"><office:annotation><text:p>note</text:p>'
        '</office:annotation><text:p>Ann<text:s text:c="2"/>Lee</text:p><text:p>'
        '<text:span>line</text:span><text:tab/>two</text:p></table:table-cell>'
        '<table:table-cell office:value-type="time" office:time-value="PT27H17M54S"/>'
        '<table:table-cell office:value-type="percentage" office:value="0.5" '
        'table:number-columns-repeated="3"/></table:table-row><table:table-row '
        'table:number-rows-repeated="1048570"><table:table-cell '
        'table:number-columns-repeated="1024"/></table:table-row></table:table>'
        '</office:spreadsheet></office:body></office:document-content>')
    with zipfile.ZipFile(os.path.join(HERE, name), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
        z.writestr('content.xml', content)
        z.writestr('Configurations2/accelerator/current.xml', '')


os.makedirs(HERE, exist_ok=True)
xlsx('title-row.xlsx', [['Class list 7A'], ['Legal Surname', 'Preferred Forename', 'Reg Group'],
                        ["O'Neill", 'Mary', '7A'], ['Smith', 'John', 7.0]], merged='A1:C1')
xlsx('formula.xlsx', [['Name', 'Ann', 'Lee']], formula=True)
ods('dates.ods', [['Forename', 'Surname', 'Date of Birth'], ['Åsa', 'Lind', '2013-04-02'],
                  ['2013-05-06', 'Fox', 3.0]])
ods('repeated.ods', [['Ann Lee', '7A']], repeated=True)
xlsx_writers('writers.xlsx')
ods_styled('styled.ods')
for name in sorted(os.listdir(HERE)):
    assert os.path.getsize(os.path.join(HERE, name)) < 4096, name
