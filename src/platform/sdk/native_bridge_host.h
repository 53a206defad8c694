#pragma once

#include <functional>
#include <string>

namespace Brantel {

/// Stands in for the device's own code that the game reaches through a bridge. The game hands it a command with a text
/// and the name of the scene object that waits for the answer; the device's code for that command works out a JSON
/// text, which reaches the receiver listening under that name at the finished work of a later frame, on the main
/// thread, as the device's messages to the game do. An answer for a name that nobody listens to is dropped. Main
/// thread.
///
///     NativeBridgeHost::Listen("AdInfoBridge", [this](const std::string& json) { OnActionComplete(json); });
///     NativeBridgeHost::Send("AdInfoBridge", "advertisingInfo", "");
class NativeBridgeHost {
public:
    using Receiver = std::function<void(const std::string& json)>;
    /// Takes the request's text and gives the answer's.
    using Command = std::function<std::string(const std::string& payload)>;

    /// One receiver a name; a second replaces the first.
    static void Listen(const std::string& objectName, Receiver receiver);
    static void StopListening(const std::string& objectName);
    /// The device's code for a command. "advertisingInfo" is there from the start: {"advertisingId", "trackingEnabled"}
    /// with the status `Success`. A test may add others, or replace it.
    static void SetCommand(const std::string& command, Command code);
    /// An unknown command answers with an empty text, which no reader takes for JSON.
    static void Send(const std::string& objectName, const std::string& command, const std::string& payload);
    /// For tests: answers are held back until this is set false again, as on a busy device.
    static void SetHolding(bool holding);
};

}  // namespace Brantel
