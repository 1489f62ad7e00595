#pragma once
// The application data object: product identity, the registry of groups and games, the
// state of the current game, the data folders, and the options, players and recent games
// kept in the settings store (read anew on every call, written and synced at once).
#include <QIcon>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/gamenumber.h"
#include "core/mgen1.h"
#include "core/options.h"

namespace core {

// One registered game, indexed by its SiD (1 to TotalGames).
struct GameEntry {
  QString GroupName;
  QString GameName;
  std::int16_t GiD = 0;
  std::int16_t Mid = 0;
  bool IsOriginal = false;
};

// One game of a family's registration list: its name and its original flag (not 0: original).
struct GameMember {
  QString Name;
  int Original = 0;
};

class cData {
 public:
  static constexpr int kMaxGroups = 25;
  static constexpr int kPlayerSlots = 20;
  static constexpr int kRecentSlots = 5;

  // --- identity ---
  void InitCD(const QString& cProdName, const QString& cVersion, const QString& cHelpFile);
  const QString& ProdName() const { return prodName_; }
  const QString& Version() const { return version_; }
  const QString& HelpFile() const { return helpFile_; }
  // The program's icon: the main window's, which the start-up takes once it has loaded it.
  const QIcon& Icon() const { return icon_; }
  void SetIcon(const QIcon& icon) { icon_ = icon; }

  // --- registry ---
  void SetGames(const QString& Group, const std::vector<GameMember>& Members);
  std::int16_t TotalGroups() const { return static_cast<std::int16_t>(groups_.size()); }
  std::int16_t TotalGames() const { return static_cast<std::int16_t>(games_.size()); }
  QString GroupfromSiD(int SiD) const;
  QString GroupfromGiD(int Gid) const;
  QString GetGame(int SiD) const;
  // Every registered game's name, in SiD order.
  QStringList GameNames() const;
  std::int16_t MidfromSiD(int SiD) const;
  std::int16_t GidfromName(const QString& gName) const;
  std::int16_t MidfromName(const QString& gName) const;
  std::int16_t IsOriginal(int SiD) const;  // -1 true, 0 false
  std::int16_t GetGameID(const QString& gName) const;
  // Null for an SiD outside 1 to TotalGames.
  const GameEntry* Entry(int SiD) const;

  // --- current game ---
  const QString& SesStartTime() const { return sesStartTime_; }
  void SetSesStartTime(const QString& v) { sesStartTime_ = v; }
  const QString& GameStartTime() const { return gameStartTime_; }
  void SetGameStartTime(const QString& v) { gameStartTime_ = v; }
  bool GameRunning() const { return gameRunning_; }
  void SetGameRunning(bool v) { gameRunning_ = v; }
  const QString& CurGName() const { return curGName_; }
  void SetCurGName(const QString& v);  // also writes LastGName
  const GameNumber& CurGNo() const { return curGNo_; }
  void SetCurGNo(const GameNumber& v) { curGNo_ = v; }
  std::int32_t CurTime() const { return curTime_; }
  void SetCurTime(std::int32_t v) { curTime_ = v; }
  // Moves are 32-bit inside: a long game must not wrap; a stored format narrows them itself.
  std::int32_t CurMoves() const { return curMoves_; }
  void SetCurMoves(std::int32_t v) { curMoves_ = v; }
  std::int16_t CurScore() const { return curScore_; }
  void SetCurScore(std::int16_t v) { curScore_ = v; }

  // --- folders, each ending with "/" and worked out on every read ---
  QString AppCompDir() const;
  QString AppDir() const;
  // Creates AppCompDir, then AppDir, when missing; a failure gives one message titled ProdName.
  bool CreateDataFolders() const;

  // --- settings: players, recent games and the current player ---
  QString LastGName() const;
  void SetLastGName(const QString& v) const;
  QString CurPlayer() const;
  void SetCurPlayer(const QString& v) const;
  std::int16_t TotalPlayers() const;
  QString GetPlayer(int i) const;
  void SetPlayer(int i, const QString& PlayerName, bool CurPl = false) const;
  QString GetRecent(int i) const;
  void SetRecent(const QString& gName) const;
  std::int16_t RecentCount() const;
  void ClearRecent() const;

  // --- options ---
  std::int16_t GetIntSetting(Option o) const;
  void SaveIntSetting(Option o, std::int16_t value) const;
  std::int32_t CustomColor() const;
  void SetCustomColor(std::int32_t v) const;

#define DECKMOOR_OPTION(name)                                                  \
  std::int16_t name() const { return GetIntSetting(Option::name); }            \
  void Set##name(std::int16_t v) const { SaveIntSetting(Option::name, v); }
  DECKMOOR_OPTION(Autoplay)
  DECKMOOR_OPTION(ShowToolbar)
  DECKMOOR_OPTION(CardSpeed)
  DECKMOOR_OPTION(UndoSpeed)
  DECKMOOR_OPTION(UndoallSpeed)
  DECKMOOR_OPTION(ReplaySpeed)
  DECKMOOR_OPTION(SoundStart)
  DECKMOOR_OPTION(SoundCardDown)
  DECKMOOR_OPTION(SoundCardUp)
  DECKMOOR_OPTION(SoundUndo)
  DECKMOOR_OPTION(SoundRedo)
  DECKMOOR_OPTION(SoundAutoPlay)
  DECKMOOR_OPTION(SoundWin)
  DECKMOOR_OPTION(ShowTime)
  DECKMOOR_OPTION(ShowScore)
  DECKMOOR_OPTION(ShowMoves)
  DECKMOOR_OPTION(BGIndex)
  DECKMOOR_OPTION(RangeIndex)
  DECKMOOR_OPTION(DeckIndex)
  DECKMOOR_OPTION(TvIndex)
  DECKMOOR_OPTION(Fade)
#undef DECKMOOR_OPTION

  // --- pictures, backgrounds, sounds and help (cdata_art.cpp, sounds.cpp, help.cpp) ---
  // The card back `ind`, fresh per call; back 531 for an id that is no card back.
  QPixmap GetPic(int ind) const;
  // The named colour 1001 to 1025; nothing for any other index.
  std::optional<NamedColour> GetCol(int i) const;
  // Paints background `ind` onto Obj: a tile below 1000, CustColor at 1000, a named colour at
  // 1001 to 1025; any other index paints 1007. Gradients fade only when mFade is 1.
  void SetBG(int ind, BackgroundSurface& Obj, std::int16_t mFade = 0,
             std::int32_t CustColor = 0) const;
  // Card face `ind` = Num + 13 x Suit + 1 (1 to 52); a null picture outside.
  QPixmap MainPic(int ind) const;
  // Place-holder picture `ind` (0 to 17); a null picture outside.
  QPixmap RightPic(std::int32_t ind) const;
  // The card back of the option "DeckIndex", fresh per call (531 when it names no back).
  QPixmap DeckPic() const;
  // Plays sound `s` ("Start", "CardDown", "CardUp", "AutoPlay", "Undo", "Redo", "Win") when its
  // option is on (-1) and, except for "Start", a game runs; a sound already playing wins.
  void PlaySound(const QString& s) const;
  // Gets every recording PlaySound plays decoded and the output ready, on a thread of its own.
  void PrepareSounds() const;
  // Opens the rules of game gName in the help window "popup" (context id = its GameID, 0 if
  // unknown).
  void ShowRules(const QString& gName) const;
  // Opens the help contents in the help window "main".
  void ShowContents() const;
  // Closes every help window (the shutdown's call).
  void CloseAllHelp() const;
  // --- end of pictures, backgrounds, sounds and help ---

  // The settings' raw text access, for the few callers that need a key of their own section.
  QString ReadSetting(const QString& section, const QString& key, const QString& fallback) const;
  void WriteSetting(const QString& section, const QString& key, const QString& value) const;

 private:
  const GameEntry* FindByName(const QString& gName) const;

  QString prodName_;
  QIcon icon_;
  QString helpFile_;
  QString sesStartTime_;
  QString gameStartTime_;
  bool gameRunning_ = false;
  QString curGName_;
  GameNumber curGNo_;
  std::int32_t curMoves_ = 0;
  std::int16_t curScore_ = 0;
  std::int32_t curTime_ = 0;
  QString version_;
  std::vector<GameEntry> games_;     // SiD - 1
  std::vector<QString> groups_;      // GiD - 1
};

// The one application data object, created first and released last by the start-up.
extern cData* oData;
void CreateData();
void ReleaseData();

// Reads a strictly decimal whole number ("-" allowed, nothing else: no blanks, sign "+",
// exponent or fraction); false when the text is not one or lies outside [min, max].
bool ParseDecimal(const QString& text, std::int64_t min, std::int64_t max, std::int64_t& out);

}  // namespace core
