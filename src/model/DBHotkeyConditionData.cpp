// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DBHotkeyConditionData.h"

#include "core/TQKeyboardState.h"

TQ_DEFINE_LOGGER(DBHotkeyConditionData)

namespace {

thread_local quint64 t_unreadKeyCount = 0;
thread_local quint64 t_keyQuestionCount = 0;

} // namespace

DBHotkeyConditionData::DBHotkeyConditionData() = default;

QString DBHotkeyConditionData::combinationName(qint32 combination) {
    switch (combination) {
    case TQHotkeyCombinationControl:
        return QStringLiteral("Ctrl");
    case TQHotkeyCombinationShift:
        return QStringLiteral("Shift");
    case TQHotkeyCombinationSuper:
        return QStringLiteral("Super");
    default:
        return QStringLiteral("Alt");
    }
}

bool DBHotkeyConditionData::isAllowedForDate(const QDateTime&) const {
    const bool pressed = isHotkeyCombinationPressed();
    // Only the stored value for "not pressed" inverts the test; any other status, an unknown
    // number included, requires the key to be down.
    if (hotkeyStatusValue() == TQHotkeyStatusNotPressed) {
        if (pressed) {
            TQ_LOG_DEBUG(
                QStringLiteral("%1 prevented execution because hotkey is pressed!").arg(logDescription()));
            return false;
        }
    } else if (!pressed) {
        TQ_LOG_DEBUG(
            QStringLiteral("%1 prevented execution because hotkey is not pressed!").arg(logDescription()));
        return false;
    }
    TQ_LOG_DEBUG(QStringLiteral("%1 allowed execution.").arg(logDescription()));
    return true;
}

bool DBHotkeyConditionData::isHotkeyCombinationPressed() const {
    TQKeyboardState::Modifier modifier = TQKeyboardState::Modifier::Alt;
    switch (hotkeyCombinationValue()) {
    case TQHotkeyCombinationControl:
        modifier = TQKeyboardState::Modifier::Control;
        break;
    case TQHotkeyCombinationShift:
        modifier = TQKeyboardState::Modifier::Shift;
        break;
    case TQHotkeyCombinationSuper:
        modifier = TQKeyboardState::Modifier::Super;
        break;
    default:
        break;
    }
    ++t_keyQuestionCount;
    const std::shared_ptr<TQKeyboardState> keyboard = TQKeyboardState::current();
    // A source that cannot see the keys now may still hold an old state: "not held" is the documented
    // answer, not whatever it last saw.
    if (!keyboard->canRead()) {
        ++t_unreadKeyCount;
        TQ_LOG_DEBUG(QStringLiteral("%1 reads as not pressed: the keys cannot be read (source %2).")
                         .arg(logDescription(), TQKeyboardState::sourceName(keyboard->source())));
        return false;
    }
    return keyboard->isModifierPressed(modifier);
}

quint64 DBHotkeyConditionData::unreadKeyCount() {
    return t_unreadKeyCount;
}

quint64 DBHotkeyConditionData::keyQuestionCount() {
    return t_keyQuestionCount;
}

QString DBHotkeyConditionData::logDescription() const {
    return QStringLiteral("[%1 %2]").arg(combinationName(hotkeyCombinationValue()),
                                         hotkeyStatusValue() == TQHotkeyStatusNotPressed
                                             ? QStringLiteral("not pressed")
                                             : QStringLiteral("pressed"));
}
