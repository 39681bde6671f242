#pragma once
// The bridge's calendar clock command and the home screen's "home" state field.
namespace Platform {
class CalendarClock;
}

namespace App {

class AutomationBridge;

void RegisterHomeAutomation(AutomationBridge& bridge, Platform::CalendarClock& clock);

}  // namespace App
