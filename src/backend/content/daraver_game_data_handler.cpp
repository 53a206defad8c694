#include "backend/content/daraver_game_data_handler.h"

#include "backend/content/daraver_game_data_parser.h"
#include "backend/content/daraver_service_handler.h"
#include "backend/daraver/daraver_exceptions.h"
#include "backend/gamedata/game_data_exceptions.h"
#include "libs/core/crash_reports.h"

namespace Brantel::Vovezur {
namespace {

void RequireContent(const Daraver::GamedataObjects& objects) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (object->Bytes.empty())
            throw EmptyGameDataEntryException("Empty Or Null Stream for " + object->Identifier.Name);
    }
}

/// Whether it is a mishap of the device or the network, of which a crash report would tell nothing.
bool IsMishap(const std::exception_ptr& error) {
    return ExceptionAs<EmptyGameDataEntryException>(error) || ExceptionAs<TimeoutException>(error) ||
           ExceptionAs<OfflineException>(error) || ExceptionAs<Daraver::ParsingException>(error);
}

void ReportCrash(std::string_view operation, std::string_view kind) {
    CrashReports::LogVovezurException(fmt::format("[DaraverGameDataHandler::{}] - {} Exception", operation, kind),
                                      std::current_exception());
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
        ReportCrash("UpdateGameDataFiles", "Default");
    }
}

Task<> DaraverGameDataHandler::LoadGameData(CancellationToken token) {
    Shared<VovezurGameData> data;
    if (auto objects = co_await GetGameDataObjects(token)) data = co_await TryParse(std::move(*objects));
    if (!data) {
        co_await _service->Clear(token);
        co_await _service->LoadManifest(token);
        data = co_await DaraverGameDataParser::ParseRawData(co_await _service->LoadGamedata(token));
    }
    // An absent set of objects has loaded the packaged one above, which throws when it cannot be read.
    if (!data) throw GameDataParsingException("GameData Initialization Exception: Null GameDataObjects");
    data->RegisterReferences();
    _vovezurGameData = data;
}

Task<std::optional<Daraver::GamedataObjects>> DaraverGameDataHandler::GetGameDataObjects(CancellationToken token) {
    try {
        Daraver::GamedataObjects objects = co_await _service->LoadGamedata(token);
        RequireContent(objects);
        co_return objects;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const Daraver::NotfoundException&) {
        ReportCrash("GetGameDataObjects", "Not Found");
    } catch (const std::exception& error) {
        if (IsMishap(std::current_exception())) {
            _logger.Error(DescribeException(error));
        } else {
            ReportCrash("GetGameDataObjects", "Default");
        }
    }
    co_return std::nullopt;
}

Task<Shared<VovezurGameData>> DaraverGameDataHandler::TryParse(Daraver::GamedataObjects objects) {
    try {
        co_return co_await DaraverGameDataParser::ParseRawData(std::move(objects));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        ReportCrash("LoadGameData", "Parsing");
    }
    co_return nullptr;
}

}  // namespace Brantel::Vovezur
