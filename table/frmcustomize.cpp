/*
 * Builds the four-tab Customize dialog and applies its changes to oData in two ways. The General
 * tab's checkboxes, range, Clear Recent, Clear Statistics and Export act at once. Speeds, sounds,
 * background, fade, custom colour and deck are held in the controls and in the new* members until
 * OK. Form_Load fills every tab with loading_ set, so tree selections made while filling are not
 * taken as clicks. It then snapshots each OkOptions getter into held_. cmdOK_Click rebuilds
 * OkOptions from the controls and writes only the entries that differ from that snapshot. It then
 * repaints the main table and reapplies the deck. Because held_ and OkOptions are compared by
 * position, both must be built in the same order.
 */
#include "table/frmcustomize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "controls/kezcard.h"
#include "core/cdata.h"
#include "core/frmdata.h"
#include "core/gamenumberreader.h"
#include "core/mgen1.h"
#include "core/pictures.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "platform/tabplace.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "table/frmmain.h"
#include "table/picback.h"
#include "table/treeroles.h"

namespace table {
namespace {

using platform::Twips;

// Sliders run from 0 to kSpeedMax, and the stored speed is kSpeedMax minus the slider position.
// For example, a stored 10 shows as 40, and moving the slider right lowers the stored value.
constexpr int kSpeedMax = 50;
// This is the Custom Color leaf's tag. Tags at or above it are colours, which is what enables
// Fade; only this exact tag enables the Colors button.
constexpr int kCustomColour = 1000;

// ImageList1: the tree root, a category, an item.
QIcon RootPicture() { return platform::ListPicture(platform::ListPic::kFamily); }
// Categories use the same picture as the tree root.
QIcon CategoryPicture() { return platform::ListPicture(platform::ListPic::kFamily); }
QIcon ItemPicture() { return platform::ListPicture(platform::ListPic::kGame); }

// Each colour leaf's tag is its colour index, from 1001 to 1020, which is also the index passed to
// GetCol for its name.
constexpr int kFirstOfferedColour = 1001;
constexpr int kLastOfferedColour = 1020;  // 1021 to 1025 are painted but not offered

// lvSound's items, in order, with the option each one shows and sets.
struct SoundItem {
  // get and set are pointers to cData members, called on oData through ->*. The setters are const
  // members of cData.
  const char* text;
  std::int16_t (core::cData::*get)() const;
  void (core::cData::*set)(std::int16_t) const;
};
// The array order is the row order in lvSound, and OkOptions reads the rows back by index, so the
// two must stay in step.
constexpr std::array<SoundItem, 7> kSounds{{
    {"Initial Shuffle", &core::cData::SoundStart, &core::cData::SetSoundStart},
    {"Card Up", &core::cData::SoundCardUp, &core::cData::SetSoundCardUp},
    {"Card Down", &core::cData::SoundCardDown, &core::cData::SetSoundCardDown},
    {"Autoplay Move", &core::cData::SoundAutoPlay, &core::cData::SetSoundAutoPlay},
    {"Undo", &core::cData::SoundUndo, &core::cData::SetSoundUndo},
    {"Redo", &core::cData::SoundRedo, &core::cData::SetSoundRedo},
    {"Game Won", &core::cData::SoundWin, &core::cData::SetSoundWin},
}};

// An empty key stores no key role. A missing tag makes Tag() return nullopt for the node, which
// the click handlers treat as "not an option" (the root and the categories).
QTreeWidgetItem* MakeNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                          const QIcon& icon, std::optional<int> tag) {
  auto* node = new QTreeWidgetItem(parent, QStringList{text});
  node->setIcon(0, icon);
  if (!key.isEmpty()) node->setData(0, kKeyRole, key);
  if (tag) node->setData(0, kTagRole, *tag);
  return node;
}

// A leaf's text: the category's name, " 0" and the count ("Bricks 01").
QString LeafText(const QString& name, int count) {
  // With counts of ten or more the " 0" stays, so LeafText("Bricks", 12) gives "Bricks 012".
  return name + QStringLiteral(" 0") + QString::number(count);
}

QTreeWidget* MakeTree(QWidget* parent, const QString& name, const QRect& at) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setGeometry(at);
  tree->setHeaderHidden(true);
  tree->setUniformRowHeights(true);
  tree->setIndentation(14);
  // Long names scroll sideways rather than lose their ends.
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->header()->setStretchLastSection(false);
  return tree;
}

// Selects the leaf whose Tag is `tag` and opens the way to it; none matching leaves none selected.
void SelectTag(QTreeWidget* tree, int tag) {
  // The walk is depth-first over every item, and the first item with a matching tag wins.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    if (frmCustomize::Tag(*it) != tag) continue;
    tree->setCurrentItem(*it);
    // Every ancestor is expanded so the selected leaf can be seen.
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) up->setExpanded(true);
    return;
  }
  // With no match, both the current item and the selection are cleared, so nothing is left
  // highlighted.
  tree->setCurrentItem(nullptr);
  tree->clearSelection();
}

// Places `w` at `at`, grown to the room its contents need (never shrunk) and kept inside its
// frame's contents: a few of the given sizes are too small for the fonts and styles here.
void PlaceGrown(QWidget* w, const QRect& at) {
  const QSize need = w->sizeHint();
  // The place only grows. For example, a 100-wide place at x 10 that needs 120 becomes 120 wide,
  // recentred so that it starts at x 0, before the clamps move it back inside the room.
  QRect r(at.topLeft(), at.size().expandedTo(need));
  const QWidget* frame = w->parentWidget();
  // Without a parent, the room is r itself, so the limits and clamps below leave r unchanged.
  const QRect room = frame ? frame->contentsRect().adjusted(2, 0, -2, -2) : r;
  // Capping the size to the room keeps the upper bound of each clamp below at or above its lower
  // bound, as std::clamp requires.
  r.setWidth(std::min(r.width(), room.width()));
  r.setHeight(std::min(r.height(), room.height()));
  // Grown about the given place's middle, then moved inside the room.
  r.moveCenter(QPoint(r.width() > at.width() ? at.center().x() : r.center().x(),
                      r.height() > at.height() ? at.center().y() : r.center().y()));
  r.moveLeft(std::clamp(r.left(), room.left(), room.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), room.top(), room.bottom() - r.height() + 1));
  w->setGeometry(r);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(at);
  return frame;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& at) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(at);
  return button;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(at);
  return box;
}

}  // namespace

// Only the layout is built here; nothing reflects oData until Form_Load.
frmCustomize::frmCustomize(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmCustomize"));
  setWindowTitle(QStringLiteral("Customize"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(6750, 5295),
                        core::oData->Icon());
  BuildControls();
}

frmCustomize::~frmCustomize() = default;

QWidget* frmCustomize::AddPage(const QString& caption) {
  return platform::AddTabPage(sstab1_, caption);
}

void frmCustomize::BuildControls() {
  sstab1_ = new QTabWidget(this);
  sstab1_->setObjectName(QStringLiteral("SSTab1"));
  sstab1_->setGeometry(Twips(120, 120, 6405, 4575));

  // --- tab 0, General ---
  QWidget* general = AddPage(QStringLiteral("General"));
  QGroupBox* frame9 = MakeFrame(general, "Frame9", QString(), Twips(240, 480, 5895, 3855));
  QGroupBox* frame1 =
      MakeFrame(frame9, "Frame1", QStringLiteral("Recent List"), Twips(360, 360, 2655, 1335));
  label2_ = new QLabel(QStringLiteral("Clear  Recent Games List"), frame1);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(Twips(240, 360, 1935, 255));
  cmdClearRecent_ =
      MakeButton(frame1, "cmdClearRecent", QStringLiteral("Clear"), Twips(1200, 720, 975, 375));
  connect(cmdClearRecent_, &QPushButton::clicked, this, [this] { cmdClearRecent_Click(); });

  QGroupBox* frame2 =
      MakeFrame(frame9, "Frame2", QStringLiteral("Random Range"), Twips(360, 1800, 2655, 1695));
  label1_ = new QLabel(QStringLiteral("Random Range Selection between 0 and "), frame2);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(Twips(240, 360, 2055, 495));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imcRange_ = new QComboBox(frame2);
  imcRange_->setObjectName(QStringLiteral("imcRange"));
  imcRange_->setEditable(false);
  imcRange_->setIconSize(QSize(16, 16));
  imcRange_->setMaxVisibleItems(15);
  imcRange_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Sized for its longest item, then filled by the load.
  imcRange_->addItem(ItemPicture(), core::FormatGrouped(core::MaxGameNumber(15)));
  PlaceGrown(imcRange_, Twips(240, 960, 2175, 330));
  imcRange_->clear();
  // activated fires only on a user's choice, not on setCurrentIndex, so loading the range never
  // writes RangeIndex.
  connect(imcRange_, &QComboBox::activated, this, [this] { imcRange_Click(); });

  QGroupBox* frame7 =
      MakeFrame(frame9, "Frame7", QStringLiteral("Game Statistics"), Twips(3360, 360, 2175, 1815));
  cmdExportStat_ = MakeButton(frame7, "cmdExportStat", QStringLiteral("Export Statistics"),
                              Twips(360, 480, 1455, 495));
  // This stays disabled until SetExportStat gives a non-empty function.
  cmdExportStat_->setEnabled(false);
  connect(cmdExportStat_, &QPushButton::clicked, this, [this] { cmdExportStat_Click(); });
  cmdClearStat_ = MakeButton(frame7, "cmdClearStat", QStringLiteral("Clear Statistics"),
                             Twips(360, 1080, 1455, 495));
  connect(cmdClearStat_, &QPushButton::clicked, this, [this] { cmdClearStat_Click(); });

  chkTime_ =
      MakeCheck(frame9, "chkTime", QStringLiteral("Show Time"), Twips(3600, 2520, 1215, 255));
  chkScore_ =
      MakeCheck(frame9, "chkScore", QStringLiteral("Show Score"), Twips(3600, 2880, 1335, 255));
  chkMoves_ =
      MakeCheck(frame9, "chkMoves", QStringLiteral("Show Moves"), Twips(3600, 3240, 1335, 255));
  // clicked fires only on user action, not on setChecked, so the load does not write these options
  // back.
  connect(chkTime_, &QCheckBox::clicked, this, [this] { chkTime_Click(); });
  connect(chkScore_, &QCheckBox::clicked, this, [this] { chkScore_Click(); });
  connect(chkMoves_, &QCheckBox::clicked, this, [this] { chkMoves_Click(); });

  // --- tab 1, Background ---
  QWidget* background = AddPage(QStringLiteral("Background"));
  tvBGround_ = MakeTree(background, QStringLiteral("tvBGround"), Twips(240, 600, 2295, 3735));
  QGroupBox* frame10 = MakeFrame(background, "Frame10", QString(), Twips(2760, 480, 3375, 3855));
  const QRect previewAt = Twips(240, 360, 2895, 2415);
  picture1_ = new PicBack(frame10, QSize(2895, 2415));
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->move(previewAt.topLeft());
  chkFade_ =
      MakeCheck(frame10, "chkFade", QStringLiteral("Fade Background"), Twips(240, 3060, 1575, 255));
  connect(chkFade_, &QCheckBox::clicked, this, [this] { chkFade_Click(); });
  cmdCustom_ =
      MakeButton(frame10, "cmdCustom", QStringLiteral("Colors.."), Twips(2280, 3000, 855, 375));
  connect(cmdCustom_, &QPushButton::clicked, this, [this] { cmdCustom_Click(); });
  // currentItemChanged also fires when a tree is cleared (with a null node) and during SelectTag
  // in the load; loading_ and the null check filter both.
  connect(tvBGround_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    if (!loading_ && node) tvBGround_NodeClick(node);
  });

  // --- tab 2, Decks ---
  QWidget* decks = AddPage(QStringLiteral("Decks"));
  tvDeck_ = MakeTree(decks, QStringLiteral("tvDeck"), Twips(240, 600, 2295, 3735));
  QGroupBox* frame11 = MakeFrame(decks, "Frame11", QString(), Twips(2760, 480, 3375, 3855));
  picDeckBack_ = new PicBack(frame11, QSize(2895, 2415));
  picDeckBack_->setObjectName(QStringLiteral("picDeckBack"));
  // Only the corner of these zero-sized rectangles is used, to position widgets whose size is set
  // elsewhere.
  picDeckBack_->move(Twips(240, 840, 0, 0).topLeft());
  picDeck_ = new controls::KezCard(picDeckBack_);
  picDeck_->setObjectName(QStringLiteral("PicDeck"));
  picDeck_->SetFaceMode(1);
  picDeck_->move(Twips(840, 480, 0, 0).topLeft());
  connect(tvDeck_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    if (!loading_ && node) tvDeck_NodeClick(node);
  });

  // --- tab 3, Animation & Sounds ---
  QWidget* sounds = AddPage(QStringLiteral("&Animation && Sounds"));
  QGroupBox* frame3 = MakeFrame(sounds, "Frame3", QString(), Twips(240, 480, 5895, 3855));
  lvSound_ = new QTreeWidget(frame3);
  lvSound_->setObjectName(QStringLiteral("lvSound"));
  lvSound_->setGeometry(Twips(480, 360, 2415, 3135));
  lvSound_->setHeaderLabels({QStringLiteral("Select Sound")});
  lvSound_->setRootIsDecorated(false);
  lvSound_->setUniformRowHeights(true);
  lvSound_->setIconSize(QSize(16, 16));
  lvSound_->setSelectionMode(QAbstractItemView::SingleSelection);
  struct SpeedFrame {
    const char* frame;
    const char* caption;
    const char* slider;
    int top;
  };
  const SpeedFrame speedFrames[4] = {{"Frame8", "Card Moving Speed", "Slider1", 240},
                                     {"Frame4", "Undo/Redo Speed", "Slider2", 1080},
                                     {"Frame5", "Undoall/Redoall Speed", "Slider3", 1920},
                                     {"Frame6", "Replay Speed", "Slider4", 2760}};
  for (int i = 0; i < 4; ++i) {
    const SpeedFrame& f = speedFrames[i];
    QGroupBox* frame =
        MakeFrame(frame3, f.frame, QString::fromLatin1(f.caption), Twips(3360, f.top, 1935, 735));
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(QString::fromLatin1(f.slider));
    slider->setRange(0, kSpeedMax);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(5);
    PlaceGrown(slider, Twips(240, 360, 1455, 135));
    // sliders_ is zero-based in the order of speedFrames: card, undo/redo, undo all/redo all,
    // replay.
    sliders_[i] = slider;
  }

  // The pages' controls were given their places from the tab control's corner.
  for (int i = 0; i < sstab1_->count(); ++i) platform::PlaceChildrenOnTab(sstab1_->widget(i));

  cmdCancel_ = MakeButton(this, "cmdCancel", QStringLiteral("Cancel"), Twips(4440, 4800, 975, 375));
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  cmdOK_ = MakeButton(this, "cmdOK", QStringLiteral("OK"), Twips(5520, 4800, 975, 375));
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// The index is one-based to match the names Slider1 to Slider4; anything outside 1 to 4 gives
// null.
QSlider* frmCustomize::Slider(int i) const { return i >= 1 && i <= 4 ? sliders_[i - 1] : nullptr; }

// The root, category nodes and a null node all give nullopt; only leaves carry a tag.
std::optional<int> frmCustomize::Tag(const QTreeWidgetItem* Node) {
  if (!Node) return std::nullopt;
  const QVariant v = Node->data(0, kTagRole);
  if (!v.isValid()) return std::nullopt;
  return v.toInt();
}

QString frmCustomize::Key(const QTreeWidgetItem* Node) {
  return Node ? Node->data(0, kKeyRole).toString() : QString();
}

void frmCustomize::SetExportStat(std::function<void()> exportStat) {
  exportStat_ = std::move(exportStat);
  // An empty function leaves Export disabled.
  cmdExportStat_->setEnabled(bool(exportStat_));
}

void frmCustomize::Form_Load() {
  loading_ = true;
  sstab1_->setCurrentIndex(0);
  setWindowIcon(core::oData->Icon());
  LoadGeneralTab();
  BuildBackgroundTree();
  LoadSpeedSliders();
  LoadSoundList();
  BuildDeckTree();
  cmdClearRecent_->setEnabled(core::oData->RecentCount() != 0);
  // held_ records what oData held as the dialog opened, not what the controls show; OK compares
  // against this snapshot. OkOptions can be used here because every control it reads has just been
  // filled.
  held_.clear();
  for (const OkOption& o : OkOptions()) held_.push_back(o.get());
  loading_ = false;
}

void frmCustomize::LoadGeneralTab() {
  const core::cData& d = *core::oData;
  imcRange_->clear();
  const QIcon item = ItemPicture();
  for (int i = 1; i <= 15; ++i)
    imcRange_->addItem(item, core::FormatGrouped(core::MaxGameNumber(i)));
  // Checked exactly at 1, as the read-out reads them; another stored value stays until clicked.
  chkTime_->setChecked(d.ShowTime() == 1);
  chkMoves_->setChecked(d.ShowMoves() == 1);
  chkScore_->setChecked(d.ShowScore() == 1);
  // A RangeIndex of n selects item n-1, whose text is MaxGameNumber(n).
  imcRange_->setCurrentIndex(d.RangeIndex() - 1);
}

void frmCustomize::BuildBackgroundTree() {
  const core::cData& d = *core::oData;
  // The pending background values start from oData and are previewed before the tree exists.
  // Selecting the matching leaf afterwards, with loading_ set, does not preview again.
  newBGIndex_ = d.BGIndex();
  newFade_ = d.Fade();
  newCustomColor_ = d.CustomColor();
  cmdCustom_->setEnabled(newBGIndex_ == kCustomColour);
  chkFade_->setEnabled(newBGIndex_ >= kCustomColour);
  PreviewBackground();
  chkFade_->setChecked(newFade_ == 1);

  tvBGround_->clear();
  QTreeWidgetItem* root =
      MakeNode(nullptr, QStringLiteral("main"), QStringLiteral("Backgrounds"), RootPicture(), {});
  tvBGround_->addTopLevelItem(root);
  QTreeWidgetItem* colours =
      MakeNode(root, QStringLiteral("c"), QStringLiteral("Colors"), CategoryPicture(), {});
  const QIcon item = ItemPicture();
  // Custom Color comes first among the colours, with tag kCustomColour.
  MakeNode(colours, QStringLiteral("custom"), QStringLiteral("Custom Color"), item, kCustomColour);
  for (int i = kFirstOfferedColour; i <= kLastOfferedColour; ++i)
    MakeNode(colours, QString(), d.GetCol(i)->name, item, i);
  for (const core::pictures::PictureCategory& c : core::pictures::kTileCategories)
    AddBackgroundCategory(root, QString::fromLatin1(c.name), c.count, c.base);
  root->setExpanded(true);
  SelectTag(tvBGround_, newBGIndex_);
}

void frmCustomize::AddBackgroundCategory(QTreeWidgetItem* root, const QString& name, int count,
                                         int base) {
  QTreeWidgetItem* category = MakeNode(root, name, name, CategoryPicture(), {});
  const QIcon item = ItemPicture();
  for (int i = 1; i <= count; ++i) MakeNode(category, QString(), LeafText(name, i), item, base + i);
}

void frmCustomize::LoadSpeedSliders() {
  const core::cData& d = *core::oData;
  // Each slider shows the inverse of its stored speed, and OkOptions inverts it back.
  sliders_[0]->setValue(kSpeedMax - d.CardSpeed());
  sliders_[1]->setValue(kSpeedMax - d.UndoSpeed());
  sliders_[2]->setValue(kSpeedMax - d.UndoallSpeed());
  sliders_[3]->setValue(kSpeedMax - d.ReplaySpeed());
}

void frmCustomize::LoadSoundList() {
  const core::cData& d = *core::oData;
  lvSound_->clear();
  const QIcon item = ItemPicture();
  for (const SoundItem& s : kSounds) {
    auto* row = new QTreeWidgetItem(lvSound_, QStringList{QString::fromLatin1(s.text)});
    row->setIcon(0, item);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // Any nonzero stored value shows as ticked.
    row->setCheckState(0, (d.*s.get)() != 0 ? Qt::Checked : Qt::Unchecked);
  }
}

// The list holds 15 entries in a fixed order: four speeds, seven sounds, then BGIndex, Fade,
// CustomColor and DeckIndex. Each entry pairs an oData getter and setter with the value the dialog
// currently holds.
std::vector<frmCustomize::OkOption> frmCustomize::OkOptions() const {
  using Get = std::int16_t (core::cData::*)() const;
  using Set = void (core::cData::*)(std::int16_t) const;
  const auto option = [](Get get, Set set, int value) {
    // The 16-bit options are widened to 32 bits for comparison and narrowed again when written.
    return OkOption{[get] { return std::int32_t{(core::oData->*get)()}; },
                    [set](std::int32_t v) { (core::oData->*set)(static_cast<std::int16_t>(v)); },
                    value};
  };
  std::vector<OkOption> options = {
      option(&core::cData::CardSpeed, &core::cData::SetCardSpeed, kSpeedMax - sliders_[0]->value()),
      option(&core::cData::UndoSpeed, &core::cData::SetUndoSpeed, kSpeedMax - sliders_[1]->value()),
      option(&core::cData::UndoallSpeed, &core::cData::SetUndoallSpeed,
             kSpeedMax - sliders_[2]->value()),
      option(&core::cData::ReplaySpeed, &core::cData::SetReplaySpeed,
             kSpeedMax - sliders_[3]->value())};
  for (int i = 0; i < static_cast<int>(kSounds.size()); ++i) {
    const QTreeWidgetItem* row = lvSound_->topLevelItem(i);
    const SoundItem& sound = kSounds[static_cast<std::size_t>(i)];
    options.push_back(
        option(sound.get, sound.set, row && row->checkState(0) == Qt::Checked ? -1 : 0));
  }
  options.push_back(option(&core::cData::BGIndex, &core::cData::SetBGIndex, newBGIndex_));
  options.push_back(option(&core::cData::Fade, &core::cData::SetFade, newFade_));
  // CustomColor is a 32-bit value, so it bypasses the 16-bit helper.
  options.push_back({[] { return core::oData->CustomColor(); },
                     [](std::int32_t v) { core::oData->SetCustomColor(v); }, newCustomColor_});
  options.push_back(option(&core::cData::DeckIndex, &core::cData::SetDeckIndex, newDeckIndex_));
  return options;
}

void frmCustomize::BuildDeckTree() {
  // If no leaf carries the stored id, nothing is selected and no card is previewed, but
  // newDeckIndex_ keeps the stored id, so OK leaves it unchanged.
  newDeckIndex_ = core::oData->DeckIndex();
  tvDeck_->clear();
  QTreeWidgetItem* root =
      MakeNode(nullptr, QStringLiteral("main"), QStringLiteral("Decks"), RootPicture(), {});
  tvDeck_->addTopLevelItem(root);
  for (const core::pictures::PictureCategory& c : core::pictures::kBackCategories)
    AddDeckCategory(root, QString::fromLatin1(c.name), c.count, c.base);
  root->setExpanded(true);
  SelectTag(tvDeck_, newDeckIndex_);
  if (const std::optional<int> tag = Tag(tvDeck_->currentItem())) PreviewDeck(*tag);
}

void frmCustomize::AddDeckCategory(QTreeWidgetItem* root, const QString& name, int count,
                                   int base) {
  QTreeWidgetItem* category = MakeNode(root, name, name, CategoryPicture(), {});
  const QIcon item = ItemPicture();
  for (int i = 1; i <= count; ++i)
    MakeNode(category, QString(), LeafText(name, i), item, core::pictures::kBackIdBase + base + i);
}

void frmCustomize::PreviewBackground() {
  const core::cData& d = *core::oData;
  // Both previews get the same background: the Background tab's picture and the surface behind the
  // sample card on the Decks tab.
  d.SetBG(newBGIndex_, *picture1_, newFade_, newCustomColor_);
  d.SetBG(newBGIndex_, *picDeckBack_, newFade_, newCustomColor_);
}

void frmCustomize::PreviewDeck(int id) {
  picDeck_->DeckPic(core::oData->GetPic(id));
  // Previewing a deck is also what selects it for OK.
  newDeckIndex_ = id;
}

// --- written at once ---

void frmCustomize::chkTime_Click() { core::oData->SetShowTime(chkTime_->isChecked() ? 1 : 0); }
void frmCustomize::chkScore_Click() { core::oData->SetShowScore(chkScore_->isChecked() ? 1 : 0); }
void frmCustomize::chkMoves_Click() { core::oData->SetShowMoves(chkMoves_->isChecked() ? 1 : 0); }

void frmCustomize::imcRange_Click() {
  const int item = imcRange_->currentIndex() + 1;
  // With no item selected, currentIndex is -1, which gives 0, and nothing is written.
  if (item >= 1 && item <= 15) core::oData->SetRangeIndex(static_cast<std::int16_t>(item));
}

void frmCustomize::cmdClearRecent_Click() {
  const QString& title = core::oData->ProdName();
  // Any answer other than Yes leaves the list untouched.
  if (platform::ShowMessage(
          title, QStringLiteral("Are you sure you want to clear the Recent Games List ?"),
          platform::MessageIcon::Question,
          platform::MessageButtons::YesNo) != platform::MessageResult::Yes)
    return;
  core::oData->ClearRecent();
  // Once cleared, the button stays disabled until the dialog is loaded again.
  cmdClearRecent_->setEnabled(false);
  platform::ShowMessage(title, QStringLiteral("Recent Games List has been Cleared."),
                        platform::MessageIcon::Information);
}

void frmCustomize::cmdClearStat_Click() {
  // Statistics are cleared at once, without confirmation, and Cancel does not restore them.
  records::oScore->ClearStat();
}

void frmCustomize::cmdExportStat_Click() {
  if (exportStat_) exportStat_();
}

// --- the background and the card back, kept until OK ---

void frmCustomize::tvBGround_NodeClick(QTreeWidgetItem* Node) {
  // Both buttons are disabled first, so clicking the root or a category leaves them off and keeps
  // the pending background unchanged.
  cmdCustom_->setEnabled(false);
  chkFade_->setEnabled(false);
  const std::optional<int> tag = Tag(Node);
  if (!tag) return;
  newBGIndex_ = *tag;
  PreviewBackground();
  // Only the exact Custom Color leaf enables the colour picker.
  cmdCustom_->setEnabled(newBGIndex_ == kCustomColour);
  // Tiles are never faded: the box is for colours alone.
  chkFade_->setEnabled(newBGIndex_ >= kCustomColour);
}

void frmCustomize::chkFade_Click() {
  newFade_ = chkFade_->isChecked() ? 1 : 0;
  // The fade stays pending and is only shown in the preview until OK.
  PreviewBackground();
}

void frmCustomize::cmdCustom_Click() {
  const std::optional<std::int32_t> colour = core::Data().cd1.ShowColor(newCustomColor_);
  // An empty result leaves the custom colour as it was.
  if (!colour) return;
  newCustomColor_ = *colour;
  PreviewBackground();
}

void frmCustomize::tvDeck_NodeClick(QTreeWidgetItem* Node) {
  // Untagged nodes (the root and categories) change neither the preview nor the pending deck.
  if (const std::optional<int> tag = Tag(Node)) PreviewDeck(*tag);
}

// --- OK and Cancel ---

void frmCustomize::cmdOK_Click() {
  const core::cData& d = *core::oData;
  {
    // Only what differs from what the file held as the dialog opened (a sound shown ticked
    // over a hand-edited 1 is stored as -1), all in one replace (an end part way through changes
    // none of them), under the lock against the file as it is now: what another running copy
    // stored since this dialog opened stays.
    const platform::SettingsUpdate update(d.ProdName());
    const std::vector<OkOption> options = OkOptions();
    // With no snapshot, for example when Form_Load has not run, every option is written.
    for (std::size_t i = 0; i < options.size(); ++i)
      if (i >= held_.size() || options[i].value != held_[i]) options[i].set(options[i].value);
  }
  // The block above ends the update before this, so the main table is repainted from the values
  // oData now holds, not from the pending members.
  if (frmMain* main = MainWindow())
    if (table::PicBack* table = main->PicBack())
      d.SetBG(d.BGIndex(), *table, d.Fade(), d.CustomColor());
  core::mGen1::ApplyDeckPic();
  done(QDialog::Accepted);
}

void frmCustomize::cmdCancel_Click() { done(QDialog::Rejected); }

void frmCustomize::reject() { cmdCancel_Click(); }

void frmCustomize::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The trees are filled and selected before the dialog is visible, so the selected leaves are
  // only scrolled into view once it is shown.
  for (QTreeWidget* tree : {tvBGround_, tvDeck_})
    if (QTreeWidgetItem* node = tree->currentItem())
      tree->scrollToItem(node, QAbstractItemView::PositionAtCenter);
}

void ShowCustomize(QWidget* owner) {
  frmCustomize dialog(owner);
  // Export is wired before Form_Load; this is what enables the Export Statistics button.
  dialog.SetExportStat([] { records::oScore->ExportStat(); });
  dialog.Form_Load();
  dialog.exec();
}

}  // namespace table
