/*
 * Turns the device's free megabytes into bytes, formats byte counts for display and looks up the
 * built-in warning texts. The three text getters share one lookup, so header, body and label come
 * from the same row of the table for a given culture. Nothing here keeps state.
 */
#include "app/services/app_storage_space.h"

#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"

namespace Brantel::Vovezur {
namespace {

constexpr int64_t kUnitStep = 1024;
// Position n stands for 1024 to the power n. GetFormattedBytes stops at the last entry, so a
// longer table reaches larger units with no other change.
constexpr std::array kSuffixes{"B", "KB", "MB", "GB", "TB"};

struct WarningTexts {
    // Must be in lower case, because WarningFor lowers the name before it compares.
    const char* culture;
    const char* header;
    const char* body;
    const char* confirmLabel;
};

/// The first serves every culture that is not listed.
constexpr WarningTexts kWarnings[] = {
    {"en", "Low disk space!", "Your device is running out of disk space. Free up some space to avoid losing progress!",
     "Ok"},
    {"ar", "مساحة القرص غير كافية!", "لقد نفدت مساحة القرص في جهازك. قم بتحرير مساحة حتى لا تخسر التقدم!", "موافق"},
    {"de", "Geringer Speicherplatz!",
     "Dein Gerät verfügt nur noch über wenig Speicherplatz. Schaffe etwas Platz, damit dein Spielfortschritt nicht "
     "verloren geht!",
     "Okay"},
    {"es-mx", "¡Poco espacio de almacenamiento!",
     "Te estás quedando sin almacenamiento en el dispositivo. ¡Libera espacio para no perder progreso!", "Ok"},
    {"es", "¡Poco espacio de almacenamiento!",
     "Te estás quedando sin almacenamiento en el dispositivo. ¡Libera espacio para no perder progreso!", "Vale"},
    {"fr", "Espace disque insuffisant !",
     "Ton appareil manque d’espace disque. Libère de l’espace pour ne pas perdre ta progression !", "Ok"},
    {"id", "Ruang disk hampir habis!",
     "Perangkatmu kehabisan ruang disk. Kosongkan sebagian ruang agar progres tidak hilang!", "Ok"},
    {"it", "Spazio insufficiente!",
     "Il tuo dispositivo non ha abbastanza spazio di archiviazione. Libera spazio per non rischiare di perdere i "
     "progressi!",
     "Ok"},
    {"ja", "ディスク容量の不足！",
     "ご利用端末のディスクの空き容量が少なくなっています。進行状況を失わないように空き容量を増やしてください！", "OK"},
    {"ko", "디스크 공간 부족!",
     "사용 중인 기기의 디스크 공간이 부족합니다. 공간이 부족해 진행 상황이 삭제될 수 있으니 디스크 공간을 확보하세요!",
     "확인"},
    {"nl", "Weinig ruimte op harde schijf!",
     "Je apparaat heeft te weinig harde schijf-ruimte. Maak ruimte vrij om geen voortgang te verliezen!", "Oké"},
    {"pt-br", "Pouco espaço em disco!",
     "Seu dispositivo está ficando sem espaço em disco. Libere algum espaço para evitar perder seu progresso!", "OK"},
    {"pt-pt", "Pouco espaço no disco!",
     "O teu dispositivo está a ficar sem espaço no disco. Liberta algum espaço para não perderes o teu progresso!",
     "OK"},
    {"ru", "Мало свободного места на диске!",
     "На диске вашего устройства заканчивается свободное место. Освободите память, чтобы не потерять прогресс "
     "прохождения!",
     "ОК"},
    {"th", "พื้นที่ดิสก์น้อย!", "พื้นที่ดิสก์ในอุปกรณ์ของคุณใกล้จะเต็ม เพิ่มพื้นที่ว่างเพื่อให้ระบบดำเนินการได้อย่างต่อเนื่อง!", "ตกลง"},
    {"tr", "Az depolama alanı!", "Cihazındaki depolama alanı dolmak üzere. İlerleme durumunu kaybetmemek için yer aç.",
     "Tamam"},
    {"zh-cn", "存储空间不足！", "您设备的存储空间即将耗尽。清理一些存储空间以免进度丢失吧！", "好的"},
    {"zh-hk", "磁碟空間不足！", "你的裝置快沒有磁碟空間了。空出儲存空間以避免丟失進度！", "確定"},
};

const WarningTexts& WarningFor(const Culture& culture) {
    // The whole name has to match: "pt-BR" becomes "pt-br" and finds its row, while "de-AT" finds
    // none and gets the English texts, not the "de" row.
    const auto* found = std::ranges::find(kWarnings, Strings::ToLower(culture.Name()), &WarningTexts::culture);
    return found != std::end(kWarnings) ? *found : kWarnings[0];
}

}  // namespace

int64_t AppStorageSpace::GetAvailableSpaceInBytes() const {
    // MbInBytes makes the product 64 bits wide, which 4096 MB, or 4,294,967,296 bytes, already
    // needs. The result moves in whole megabytes: 190 MB is 199,229,440 bytes and below the
    // minimum, 191 MB is 200,278,016 and above it.
    return DeviceInfo::FreeMegabytes() * MbInBytes;
}

std::string AppStorageSpace::GetFormattedBytes(int64_t bytes) {
    std::size_t unit = 0;
    double amount = 0;
    // For 1,610,612,736 bytes, amount goes 1572864, 1536, 1.5 while unit rises to 3, giving "1.50
    // GB". The integer division drops less than 1/1024 of the shown unit, so at most the last
    // digit is affected. 1023 bytes never enter the loop and read "0.00 B"; past the last suffix
    // the number just grows, as in "2048.00 TB".
    for (int64_t whole = bytes; whole >= kUnitStep && unit + 1 < kSuffixes.size(); whole /= kUnitStep) {
        amount = static_cast<double>(whole) / kUnitStep;
        ++unit;
    }
    return Format(Culture::Invariant(), "{0:0.00} {1}", amount, kSuffixes[unit]);
}

std::string AppStorageSpace::GetWarningHeader(const Culture& culture) const {
    return WarningFor(culture).header;
}

std::string AppStorageSpace::GetWarningBody(const Culture& culture) const {
    return WarningFor(culture).body;
}

std::string AppStorageSpace::GetConfirmLabel(const Culture& culture) const {
    return WarningFor(culture).confirmLabel;
}

}  // namespace Brantel::Vovezur
