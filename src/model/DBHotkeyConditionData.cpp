#include "model/DBHotkeyConditionData.h"

DBHotkeyConditionData::DBHotkeyConditionData() = default;

QString DBHotkeyConditionData::combinationName(qint32 combination) {
    switch (combination) {
    case TQHotkeyCombinationControl:
        return QStringLiteral("Control");
    case TQHotkeyCombinationShift:
        return QStringLiteral("Shift");
    case TQHotkeyCombinationCommand:
        return QStringLiteral("Command");
    default:
        return QStringLiteral("Option");
    }
}

QString DBHotkeyConditionData::logDescription() const {
    return QStringLiteral("[%1 %2]").arg(combinationName(hotkeyCombinationValue()),
                                         hotkeyStatusValue() == TQHotkeyStatusNotPressed
                                             ? QStringLiteral("not pressed")
                                             : QStringLiteral("pressed"));
}
