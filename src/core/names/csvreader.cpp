/*
 * Splits delimited text into records one at a time. next reads a record with quoting honoured; if
 * a quote never closes, it rewinds and reads the same record again with quotes taken literally.
 * m_pos and m_line move together, and m_line also counts line breaks inside quoted fields, so each
 * record's lineNumber is the line it starts on.
 */
#include "core/names/csvreader.h"

namespace {

const QChar Quote = QLatin1Char('"');
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

} // namespace

CsvReader::CsvReader(const QString &text, QChar delimiter)
    : m_text(text)
    , m_delimiter(delimiter)
{
}

bool CsvReader::atEnd() const
{
    return m_pos >= m_text.size();
}

QList<CsvRecord> CsvReader::readAll(const QString &text, QChar delimiter)
{
    QList<CsvRecord> records;
    CsvReader reader(text, delimiter);
    while (!reader.atEnd())
        records.append(reader.next());
    return records;
}

QList<QChar> CsvReader::delimiters()
{
    return { QLatin1Char('\t'), QLatin1Char(','), QLatin1Char(';') };
}

QChar CsvReader::findDelimiter(const QString &text)
{
    QStringView line;
    // Lines are split on LF and then on CR, so a file with lone CR breaks also yields its first
    // non-blank line.
    for (const QStringView l : QStringView(text).tokenize(QLatin1Char('\n'))) {
        for (const QStringView part : l.tokenize(QLatin1Char('\r'))) {
            if (!part.trimmed().isEmpty()) {
                line = part;
                break;
            }
        }
        if (!line.isEmpty())
            break;
    }
    QChar best;
    qsizetype bestCount = 0;
    for (const QChar candidate : delimiters()) {
        qsizetype count = 0;
        bool quoted = false;
        // A quote toggles a flag, so delimiters inside quotes are not counted: in a;b,"c,d" comma
        // and semicolon both count 1, and comma wins by coming first.
        for (const QChar c : line) {
            if (c == Quote)
                quoted = !quoted;
            else if (c == candidate && !quoted)
                ++count;
        }
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

CsvRecord CsvReader::next()
{
    const qsizetype start = m_pos;
    const int line = m_line;
    CsvRecord record = readRecord(true);
    // readQuotedField leaves m_pos past the end when a quote is not closed; rewinding both the
    // position and the line count means only this record is read again, literally.
    if (m_pos > m_text.size()) {
        m_pos = start;
        m_line = line;
        record = readRecord(false);
    }
    skipLineBreak();
    return record;
}

// Leaves m_pos past the end of the text when a quoted field is not closed.
CsvRecord CsvReader::readRecord(bool quotesAllowed)
{
    CsvRecord record;
    record.lineNumber = m_line;
    const qsizetype start = m_pos;
    QString field;
    bool fieldStart = true;
    while (m_pos < m_text.size() && !atLineBreak()) {
        const QChar c = m_text.at(m_pos);
        // A null delimiter never splits, so the whole line is one field.
        if (c == m_delimiter && !m_delimiter.isNull()) {
            record.fields.append(field);
            field.clear();
            fieldStart = true;
            ++m_pos;
        } else if (c == Quote && fieldStart && quotesAllowed) {
            readQuotedField(field);
            fieldStart = false;
        } else {
            field += c;
            fieldStart = false;
            ++m_pos;
        }
    }
    record.fields.append(field);
    // Clamped because an unclosed quote leaves m_pos one past the end.
    record.text = m_text.mid(start, std::min(m_pos, m_text.size()) - start);
    return record;
}

void CsvReader::readQuotedField(QString &field)
{
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar c = m_text.at(m_pos);
        if (c == Quote) {
            // Two quotes in a row stand for one quote and do not end the field.
            if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == Quote) {
                field += Quote;
                m_pos += 2;
                continue;
            }
            ++m_pos;
            return;
        }
        // A line break inside quotes is part of the field as written
        // (CR LF stays CR LF); it only moves the line count on.
        if (c == Cr || c == Lf) {
            const bool crlf = c == Cr && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == Lf;
            field += m_text.mid(m_pos, crlf ? 2 : 1);
            m_pos += crlf ? 2 : 1;
            ++m_line;
            continue;
        }
        field += c;
        ++m_pos;
    }
    m_pos = m_text.size() + 1;
}

bool CsvReader::atLineBreak() const
{
    // Callers check that m_pos is before the end first.
    const QChar c = m_text.at(m_pos);
    return c == Cr || c == Lf;
}

void CsvReader::skipLineBreak()
{
    // At the end of the text there is no line break, and the line count is not moved.
    if (m_pos >= m_text.size())
        return;
    // CR LF counts as one break; a lone CR or a lone LF is also one.
    if (m_text.at(m_pos) == Cr)
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == Lf)
        ++m_pos;
    ++m_line;
}
