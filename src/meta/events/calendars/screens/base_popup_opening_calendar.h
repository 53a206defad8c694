#pragma once

#include <string>

#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// Opens a calendar's popup for the popup rules: the active one, or the one named.
class BasePopupOpeningCalendar : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
    void ShowCalendar(const PopupEntry& entry, std::string_view calendarId);
};

/// For the popup rules' "Calendar": the active calendar, when there is one.
class PopupOpeningCalendarStarted final : public BasePopupOpeningCalendar {};

/// For a link's request, whose data names the calendar; the request is used up as the calendar opens.
class PopupOpeningExternalCalendar final : public BasePopupOpeningCalendar {
public:
    explicit PopupOpeningExternalCalendar(std::string requestId) : _requestId(std::move(requestId)) {}
    void Open(const PopupEntry& entry) override;

private:
    std::string _requestId;
};

}  // namespace Brantel::Vovezur
