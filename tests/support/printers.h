/*
 * Overloads that GoogleTest finds by the type of the value it prints. They stand in the global
 * namespace because argument-dependent lookup searches there for Qt's types, and must be included
 * wherever such a value is compared.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <ostream>

// Lets a failed expectation show Qt's values the way qDebug() does.

inline void PrintTo(const QString& value, std::ostream* out) {
    *out << '"' << value.toStdString() << '"';
}
// Cut to 400 bytes, so that a whole file or picture doesn't flood the report.
inline void PrintTo(const QByteArray& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value.left(400)));
}
// Alpha comes first: opaque red prints as #ffff0000.
inline void PrintTo(const QColor& value, std::ostream* out) {
    *out << qPrintable(value.name(QColor::HexArgb));
}
inline void PrintTo(const QDateTime& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value));
}
inline void PrintTo(const QPointF& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value));
}
inline void PrintTo(const QRectF& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value));
}
inline void PrintTo(const QSize& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value));
}
inline void PrintTo(const QSizeF& value, std::ostream* out) {
    *out << qPrintable(QDebug::toString(value));
}
inline void PrintTo(const QUrl& value, std::ostream* out) {
    *out << qPrintable(value.toString());
}
