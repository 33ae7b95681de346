#pragma once

#include <QString>
#include <QXmlStreamReader>

// Attributes of the element a reader stands on, found by their local name
// whatever prefix a writer chose ("r:id", "x:r" or a namespace of its own):
// the formats' writers differ in prefixes, never in local names.
namespace XmlAttributes {

inline QString value(const QXmlStreamReader &xml, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return QString();
}

inline bool has(const QXmlStreamReader &xml, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (attribute.name() == name)
            return true;
    }
    return false;
}

} // namespace XmlAttributes
