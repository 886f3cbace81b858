// SPDX-License-Identifier: GPL-3.0-or-later
// A setup document as `dawnly import` reads it: refused with a reason, or read into values that hold
// only what a setup may hold, whatever the bytes.

#include <cstddef>
#include <cstdint>

#include <QDir>

#include "FuzzSupport.h"
#include "cli/TQSetupDocument.h"
#include "model/DBLoginItem.h"

namespace {

// Holds the setup reader to both of its outcomes: a refusal must come with an error text, and an
// accepted document has its items, ignored ones included, and its conditions checked value by
// value. The bytes go to the reader straight from memory, and the checks keep nothing between
// runs.
bool isSafePath(const QString& path) {
    // Splitting at the slashes compares whole components: /opt/../b is rejected, while /opt/a..b
    // passes.
    return QDir::isAbsolutePath(path) && !path.split(QLatin1Char('/')).contains(QStringLiteral("..")) &&
           std::none_of(path.cbegin(), path.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

void checkItem(const TQSetupDocument::Item& item) {
    fuzz::check(isSafePath(item.path), "an item's path is a full path without .. or control characters");
    // An empty working folder is allowed and stands for none given; only a stated one must pass
    // the path check.
    fuzz::check(item.workingFolder.isEmpty() || isSafePath(item.workingFolder),
                "a working folder is a full path without .. or control characters");
    fuzz::check(item.mode >= 0 && item.mode <= 2, "the mode is shown, hidden or disabled");
    fuzz::check(item.delay >= 0 && item.delay <= DBLoginItem::MaxStartupDelay,
                "the delay is within its range");
    for (const QString& variable : item.environment)
        fuzz::check(DBLoginItem::environmentPair(variable).has_value() && !variable.contains(QChar(0)),
                    "every variable is NAME=value without NUL");
    for (const QString& argument : item.arguments)
        fuzz::check(!argument.contains(QChar(0)), "no argument holds NUL");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpPrivateHome();
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const std::optional<TQSetupDocument> setup = TQSetupDocument::read(fuzz::bytes(data, size), &error);
    if (!setup) {
        fuzz::check(!error.isEmpty(), "a refused document says why");
        return 0;
    }
    // Ignored items must meet the same rules as the others, so both lists are joined for one loop.
    for (const TQSetupDocument::Item& item : setup->items + setup->ignored)
        checkItem(item);
    for (const TQSetupDocument::Condition& condition : setup->conditions)
        fuzz::check(!condition.name.trimmed().isEmpty(), "every condition has a name");
    return 0;
}
