#include "backend/content/daraver_game_data_handler.h"

#include <algorithm>

#include "backend/content/daraver_game_data_parser.h"
#include "backend/content/daraver_service_handler.h"
#include "backend/daraver/daraver_exceptions.h"
#include "core/gamedata/game_data_exceptions.h"
#include "libs/core/crash_reports.h"

namespace Brantel::Vovezur {
namespace {

/// Only the last empty object is looked at, and one without a name is let through to the parser.
void RequireContent(const Daraver::GamedataObjects& objects) {
    const auto empty = std::ranges::find_if(
        objects.rbegin(), objects.rend(),
        [](const Daraver::GamedataObject& object) { return !object.Bytes || object.Bytes->empty(); });
    if (empty != objects.rend() && !empty->Identifier.Name.empty()) {
        throw EmptyGameDataEntryException("Empty Or Null Stream for " + empty->Identifier.Name);
    }
}

/// Whether it is a mishap of the device or the network, of which a crash report would tell nothing.
bool IsMishap(const std::exception_ptr& error) {
    return ExceptionAs<EmptyGameDataEntryException>(error) || ExceptionAs<TimeoutException>(error) ||
           ExceptionAs<OfflineException>(error) || ExceptionAs<Daraver::ParsingException>(error);
}

/// Reports the failure being handled.
void ReportCrash(const std::string& message) {
    CrashReports::LogVovezurException(message, std::current_exception());
}

}  // namespace

Task<> DaraverGameDataHandler::UpdateGameDataFiles(CancellationToken token) {
    try {
        co_await _service->StageGamedataUpdate(token);
        co_await _service->ApplyGamedataUpdate(token);
    } catch (const OperationCanceledException& error) {
        _logger.Info(DescribeException(error));
    } catch (const TimeoutException& error) {
        _logger.Warning(DescribeException(error));
    } catch (const std::exception&) {
        ReportCrash("[DaraverGameDataHandler::UpdateGameDataFiles] - Default Exception");
    }
}

Task<> DaraverGameDataHandler::LoadGameData(CancellationToken token) {
    std::optional<Daraver::GamedataObjects> objects = co_await GetGameDataObjects(token);
    if (!objects) throw GameDataParsingException("GameData Initialization Exception: Null Data Set");
    Shared<VovezurGameData> data = co_await TryParse(std::move(*objects));
    if (!data) {
        // A stored set that this build cannot parse would fail every start in the same way, for as long as it stays
        // pinned: it is wiped for the packaged one, as a set that cannot be read is.
        co_await ResetToPackagedSet(token);
        data = co_await _parser.ParseRawData(co_await _service->LoadGamedata(token));
    }
    if (!data) throw GameDataParsingException("GameData Initialization Exception: Null GameDataObjects");
    data->RegisterReferences();
    _vovezurGameData = data;
}

Task<std::optional<Daraver::GamedataObjects>> DaraverGameDataHandler::GetGameDataObjects(CancellationToken token) {
    std::optional<Daraver::GamedataObjects> objects;
    bool reset = false;
    try {
        objects = co_await _service->LoadGamedata(token);
        RequireContent(*objects);
    } catch (const OperationCanceledException&) {
        // A cancelled load is the game closing during the boot: taken as a failure of another kind, it would send a
        // crash report for it and fail the load as if no set were there.
        throw;
    } catch (const Daraver::NotfoundException&) {
        ReportCrash("[DaraverGameDataHandler::GetGameDataObjects] - Not Found Exception");
        reset = true;
    } catch (const std::exception& error) {
        reset = IsMishap(std::current_exception());
        if (reset) {
            _logger.Error(DescribeException(error));
        } else {
            ReportCrash("[DaraverGameDataHandler::GetGameDataObjects] - Default Exception");
        }
    }
    if (reset) {
        co_await ResetToPackagedSet(token);
        objects = co_await _service->LoadGamedata(token);
    }
    co_return objects;
}

Task<> DaraverGameDataHandler::ResetToPackagedSet(CancellationToken token) {
    co_await _service->Clear(token);
    co_await _service->LoadManifest(token);
}

Task<Shared<VovezurGameData>> DaraverGameDataHandler::TryParse(Daraver::GamedataObjects objects) {
    try {
        co_return co_await _parser.ParseRawData(std::move(objects));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        ReportCrash("[DaraverGameDataHandler::LoadGameData] - Parsing Exception");
    }
    co_return nullptr;
}

}  // namespace Brantel::Vovezur
