// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The value sets of the stored integer fields, and the derived item type.

enum TQLoginGroupType { TQLoginGroupTypeApplication = 0, TQLoginGroupTypeIgnore = 1 };

enum TQStartupMode { TQStartupModeShow = 0, TQStartupModeHide = 1, TQStartupModeDisabled = 2 };

enum TQConditionType {
    TQConditionTypeScheduled = 0,
    TQConditionTypeHotkey = 1,
    TQConditionTypePower = 2,
    TQConditionTypeNetwork = 3,
    TQConditionTypeSession = 4,
};

enum TQPowerSource { TQPowerSourceMains = 0, TQPowerSourceBattery = 1 };

// Online: any connection to the internet; named networks: connected to one of the Wi-Fi networks named.
enum TQNetworkRule { TQNetworkRuleOnline = 0, TQNetworkRuleNamedNetworks = 1 };

// Any: only the desktop name counts.
enum TQSessionKind { TQSessionKindAny = 0, TQSessionKindX11 = 1, TQSessionKindWayland = 2 };

// What an item waits for at its turn, as bits of its wait flags.
enum TQItemWait { TQItemWaitTray = 1, TQItemWaitNetwork = 2 };

enum TQScheduleDay {
    TQScheduleDayMonday = 0,
    TQScheduleDayTuesday = 1,
    TQScheduleDayWednesday = 2,
    TQScheduleDayThursday = 3,
    TQScheduleDayFriday = 4,
    TQScheduleDaySaturday = 5,
    TQScheduleDaySunday = 6,
    TQScheduleDayMondayToFriday = 7,
    TQScheduleDaySaturdayAndSunday = 8,
    TQScheduleDayEveryDay = 9,
};

enum TQHotkeyStatus { TQHotkeyStatusPressed = 0, TQHotkeyStatusNotPressed = 1 };

// A value outside 0 to 3 is treated as Alt. The stored numbers never change.
enum TQHotkeyCombination {
    TQHotkeyCombinationControl = 0,
    TQHotkeyCombinationAlt = 1,
    TQHotkeyCombinationShift = 2,
    TQHotkeyCombinationSuper = 3,
    // The earlier names of Alt and Super, for code that still uses them.
    TQHotkeyCombinationOption = TQHotkeyCombinationAlt,
    TQHotkeyCombinationCommand = TQHotkeyCombinationSuper,
};

enum TQLoginItemType {
    TQLoginItemTypeApplication = 0,
    TQLoginItemTypeDocument = 1,
    TQLoginItemTypeUnknown = 2
};
