#pragma once

// Whether recovery copies are kept: on unless the teacher turned it off in
// the preferences window. Kept in the application's settings, beside the
// preferences file rather than in it, whose format is fixed.
class RecoverySwitch {
public:
    static bool isOn();
    static void setOn(bool on);
};
