#pragma once

#include "app/session.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

namespace karteno {

// The 48 one-line texts of the calculation sheet: cr at index 0, cr1 to cr47
// at 1 to 47. A text that a run does not write stays empty.
struct ReportParameters {
    static constexpr int count = 48;
    std::array<QString, count> texts;

    QString &operator[](int index) { return texts.at(static_cast<std::size_t>(index)); }
    const QString &operator[](int index) const { return texts.at(static_cast<std::size_t>(index)); }

    // "cr" for 0, "cr1" to "cr47" for 1 to 47.
    static QString name(int index);
    // The index of a name ("cr", "cr1" ... "cr47"), or -1.
    static int indexOf(QStringView name);
    // The text of a named parameter; empty for a name that is none.
    QString value(QStringView name) const;

    bool operator==(const ReportParameters &) const = default;
};

// The two layouts: report1 is the full sheet, report2 the sheet without the
// travel-direction section, chosen when the wheel base is too long for the
// two-load deflection case.
enum class LayoutChoice { report1, report2 };

// report1 when 0.65 L >= a (the product in extended precision), else report2.
LayoutChoice chooseLayout(const DesignCase &designCase);

// The short date, then a blank and the long time unless it is exactly
// midnight, both without a time-zone name; under a Japanese locale the form a
// Japanese Windows shows, 2026/12/21 19:42:40.
QString reportDateTimeText(const QDateTime &now, const QLocale &locale);

// Builds the 48 texts from the main window's state, the data editor's
// coefficient fields, coefficient line 4 and the design case. Reads only.
ReportParameters buildReportParameters(const Session &session, const QDateTime &now,
                                       const QLocale &locale = QLocale::system());

} // namespace karteno
