/*
 * Holds the application's data object: product identity, the game registry, the current game's
 * values, the data folders and the settings kept through the platform settings store under the
 * product name. Each SetGames call appends a group, whose GiD is its 1-based position, and numbers
 * that group's games by Mid from 1; a game's SiD is its 1-based position across all groups.
 * Settings are read from the store on every call, and integer options are parsed strictly, falling
 * back to their default. CreateData and ReleaseData manage the single oData object.
 */
#include "core/cdata.h"

#include <QDir>

#include "platform/datafolders.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"

namespace core {

cData* oData = nullptr;

void CreateData() {
  // Replaces any earlier object rather than keeping two.
  delete oData;
  oData = new cData();
}

void ReleaseData() {
  delete oData;
  // Nulled, so a second ReleaseData deletes nothing.
  oData = nullptr;
}

namespace {
const QString kData = QStringLiteral("Data");
const QString kUsers = QStringLiteral("Users");
const QString kRecent = QStringLiteral("Recent");
// The current player sits in the Users section beside slots 1 to 20, under a key outside that
// range.
const QString kCurrentPlayerKey = QStringLiteral("100");
}  // namespace

bool ParseDecimal(const QString& text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  int i = 0;
  const bool negative = text.startsWith('-');
  if (negative) i = 1;
  // Rejects empty text and a lone "-"; at most 18 digits keeps v below 10^18, so v * 10 + digit
  // cannot overflow int64.
  if (i >= text.size() || text.size() - i > 18) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    // Any other character rejects the text, for example "+5", " 5" or "1-2".
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c.unicode() - '0');
  }
  if (negative) v = -v;
  if (v < min || v > max) return false;
  // out is written only on success.
  out = v;
  return true;
}

// --- identity ---

void cData::InitCD(const QString& cProdName, const QString& cVersion, const QString& cHelpFile) {
  // The version is part of the product name, and that name keys both the settings and AppDir, so
  // each version keeps its own.
  prodName_ = cProdName + " " + cVersion;
  version_ = cVersion;
  helpFile_ = cHelpFile;
}

// --- registry ---

void cData::SetGames(const QString& Group, const std::vector<GameMember>& Members) {
  // The catalogue's family table is held to the limit where it is compiled; a further group
  // is refused.
  if (groups_.size() >= kMaxGroups) return;
  groups_.push_back(Group);
  // Pushed before reading the size, so the first group gets GiD 1, the third GiD 3.
  const auto gid = static_cast<std::int16_t>(groups_.size());
  std::int16_t mid = 0;
  for (const GameMember& m : Members)
    games_.push_back(GameEntry{Group, m.Name, gid, ++mid, m.Original != 0});
}

const GameEntry* cData::Entry(int SiD) const {
  // SiD 0, negative, or beyond the game count gives null.
  if (SiD < 1 || SiD > static_cast<int>(games_.size())) return nullptr;
  return &games_[static_cast<std::size_t>(SiD - 1)];
}

QString cData::GroupfromSiD(int SiD) const {
  const GameEntry* e = Entry(SiD);
  return e ? e->GroupName : QString();
}

QString cData::GroupfromGiD(int Gid) const {
  if (Gid < 1 || Gid > static_cast<int>(groups_.size())) return QString();
  return groups_[static_cast<std::size_t>(Gid - 1)];
}

QString cData::GetGame(int SiD) const {
  const GameEntry* e = Entry(SiD);
  return e ? e->GameName : QString();
}

QStringList cData::GameNames() const {
  QStringList names;
  names.reserve(static_cast<qsizetype>(games_.size()));
  for (const GameEntry& e : games_) names << e.GameName;
  return names;
}

std::int16_t cData::MidfromSiD(int SiD) const {
  const GameEntry* e = Entry(SiD);
  return e ? e->Mid : 0;
}

std::int16_t cData::IsOriginal(int SiD) const {
  const GameEntry* e = Entry(SiD);
  return (e && e->IsOriginal) ? -1 : 0;
}

const GameEntry* cData::FindByName(const QString& gName) const {
  // The first match wins, so a repeated name resolves to its lowest SiD.
  for (const GameEntry& e : games_)
    if (e.GameName == gName) return &e;
  return nullptr;
}

std::int16_t cData::GidfromName(const QString& gName) const {
  const GameEntry* e = FindByName(gName);
  return e ? e->GiD : 0;
}

std::int16_t cData::MidfromName(const QString& gName) const {
  const GameEntry* e = FindByName(gName);
  return e ? e->Mid : 0;
}

std::int16_t cData::GetGameID(const QString& gName) const {
  const GameEntry* e = FindByName(gName);
  // For example, GiD 3 and Mid 7 give 307.
  return e ? static_cast<std::int16_t>(e->GiD * 100 + e->Mid) : 0;
}

// --- current game ---

void cData::SetCurGName(const QString& v) {
  curGName_ = v;
  // The current name is also stored at once as LastGName.
  SetLastGName(v);
}

// --- folders ---

QString cData::AppCompDir() const { return platform::AppDataFolder() + "/Quorin/"; }

QString cData::AppDir() const { return AppCompDir() + prodName_ + "/"; }

bool cData::CreateDataFolders() const {
  QDir dir;
  // Stops at the first folder that cannot be created, after one message.
  for (const QString& path : {AppCompDir(), AppDir()}) {
    if (!dir.exists(path) && !dir.mkpath(path)) {
      platform::ShowMessage(prodName_,
                            QString("The data folder \"%1\" could not be created; results "
                                    "cannot be stored.")
                                .arg(path),
                            platform::MessageIcon::Warning);
      return false;
    }
  }
  return true;
}

// --- settings ---

QString cData::ReadSetting(const QString& section, const QString& key,
                           const QString& fallback) const {
  return platform::ReadSetting(prodName_, section, key, fallback);
}

void cData::WriteSetting(const QString& section, const QString& key, const QString& value) const {
  platform::WriteSetting(prodName_, section, key, value);
}

// Defaults to the first registered game, or empty text when none is registered.
QString cData::LastGName() const { return ReadSetting(kData, "LastGName", GetGame(1)); }
void cData::SetLastGName(const QString& v) const { WriteSetting(kData, "LastGName", v); }

QString cData::CurPlayer() const { return ReadSetting(kUsers, kCurrentPlayerKey, QString()); }
void cData::SetCurPlayer(const QString& v) const { WriteSetting(kUsers, kCurrentPlayerKey, v); }

std::int16_t cData::TotalPlayers() const {
  std::int16_t n = 0;
  // Counts filled slots anywhere in 1 to 20, so gaps are allowed.
  for (int i = 1; i <= kPlayerSlots; ++i)
    if (!GetPlayer(i).isEmpty()) ++n;
  return n;
}

QString cData::GetPlayer(int i) const { return ReadSetting(kUsers, QString::number(i), QString()); }

void cData::SetPlayer(int i, const QString& PlayerName, bool CurPl) const {
  WriteSetting(kUsers, QString::number(i), PlayerName);
  if (CurPl) SetCurPlayer(PlayerName);
}

QString cData::GetRecent(int i) const {
  return ReadSetting(kRecent, QString::number(i), QString());
}

void cData::SetRecent(const QString& gName) const {
  // Choosing the game already first writes nothing.
  if (GetRecent(1) == gName) return;
  const platform::SettingsBatch batch;
  // Works from the last slot down, so each slot copies its predecessor before that one is
  // overwritten. For example, A B C D E plus F becomes F A B C D, and E is dropped.
  for (int i = kRecentSlots; i >= 2; --i)
    WriteSetting(kRecent, QString::number(i), GetRecent(i - 1));
  WriteSetting(kRecent, "1", gName);
}

std::int16_t cData::RecentCount() const {
  std::int16_t n = 0;
  for (int i = 1; i <= kRecentSlots; ++i)
    if (!GetRecent(i).isEmpty()) ++n;
  return n;
}

void cData::ClearRecent() const {
  const platform::SettingsBatch batch;
  // Clears all five slots by writing empty text.
  for (int i = 1; i <= kRecentSlots; ++i) WriteSetting(kRecent, QString::number(i), QString());
}

std::int16_t cData::GetIntSetting(Option o) const {
  const OptionInfo& info = InfoOf(o);
  std::int64_t v = 0;
  // The stored text must be a decimal within the option's min and max; anything else, including a
  // hand-edited value, returns the option's fallback.
  if (!ParseDecimal(ReadSetting(kData, info.key, QString::number(info.fallback)), info.min,
                    info.max, v))
    return info.fallback;
  return static_cast<std::int16_t>(v);
}

void cData::SaveIntSetting(Option o, std::int16_t value) const {
  WriteSetting(kData, InfoOf(o).key, QString::number(value));
}

std::int32_t cData::CustomColor() const {
  std::int64_t v = 0;
  // Accepts the full int32 range; unreadable text returns kCustomColorDefault.
  if (!ParseDecimal(ReadSetting(kData, "CustomColor", QString::number(kCustomColorDefault)),
                    INT32_MIN, INT32_MAX, v))
    return kCustomColorDefault;
  return static_cast<std::int32_t>(v);
}

void cData::SetCustomColor(std::int32_t v) const {
  WriteSetting(kData, "CustomColor", QString::number(v));
}

}  // namespace core
