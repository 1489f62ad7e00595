/*
 * A game chooser dialog: three tabs each hold a tree of games (all games by name, games under
 * their groups, original games by name), beside a player combo, a preview panel and Play, Cancel,
 * Rules and Statistics buttons. ShowSelect builds the dialog, runs Form_Load to open the picture
 * library, fill the players and build the trees, then runs it modally. Selecting a node in the
 * visible tree or switching tabs calls ShowPreview. Game nodes carry their catalogue number as a
 * tag, while folder nodes carry a key and no tag, so preview and Play ignore folders. The loading_
 * flag mutes the tree and tab signals while the trees are filled, and done releases the picture
 * library on every way out.
 */
#include "table/frmselect.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cdata.h"
#include "core/gamenameorder.h"
#include "core/listedplayers.h"
#include "core/playeritems.h"
#include "core/wiredhook.h"
#include "platform/picturelibrary.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/widgetstyle.h"
#include "platform/twips.h"
#include "table/treeroles.h"

namespace table {
namespace {

using platform::Twips;

// Key of each tree's root node; family nodes use their family name as key, and game nodes have no
// key.
const QString kRootKey = QStringLiteral("Main");

// Where every tree lies, measured from the tab control's corner.
const QRect kTreeInTab = Twips(120, 480, 2895, 4095);

// The geometry set here is in the tab control's coordinates, not the page's; PlaceTree later maps
// it onto the page.
QTreeWidget* MakeTree(QWidget* page, const QString& name) {
  auto* tree = new QTreeWidget(page);
  tree->setObjectName(name);
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setUniformRowHeights(true);
  tree->setIconSize(QSize(16, 16));
  tree->setAnimated(false);
  // Long names scroll sideways rather than lose their ends.
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->header()->setStretchLastSection(false);
  tree->setGeometry(kTreeInTab);
  return tree;
}

// A tab widget whose bar neither scrolls, elides nor stretches its tabs.
class TabControl : public QTabWidget {
 public:
  explicit TabControl(QWidget* parent) : QTabWidget(parent) {
    auto* bar = new QTabBar;
    // Tab captions with a narrower margin, so all three fit the tab control side by side.
    platform::SetStyleMeasures(bar, {{QStyle::PM_TabBarTabHSpace, 10}});
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideNone);
    bar->setExpanding(false);
    setTabBar(bar);
  }
};

// An empty key or tag leaves that role unset, so Key and Tag read back an empty string for it.
QTreeWidgetItem* MakeNode(const QString& key, const QString& text, const QIcon& icon,
                          const QString& tag) {
  auto* node = new QTreeWidgetItem(QStringList{text});
  node->setIcon(0, icon);
  if (!key.isEmpty()) node->setData(0, kKeyRole, key);
  if (!tag.isEmpty()) node->setData(0, kTagRole, tag);
  return node;
}

// While loading_ is set, the selection signal this raises is ignored, so no preview runs.
void SelectNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  tree->setCurrentItem(node);
  node->setSelected(true);
  // Selecting a node opens the path down to it.
  for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
}

}  // namespace

frmSelect::frmSelect(SelectHooks hooks, QWidget* owner) : QDialog(owner), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmSelect"));
  // Owned by the table, also after the splash; the icon comes with Form_Load.
  platform::FrameDialog(*this, owner, platform::TwipsSize(8730, 5625), QIcon());

  sstab1_ = new TabControl(this);
  sstab1_->setObjectName(QStringLiteral("SSTab1"));
  sstab1_->setGeometry(Twips(120, 120, 3165, 4815));
  const char* captions[] = {"All Games", "Groups", "Original Games"};
  QTreeWidget** trees[] = {&tvwAll_, &tvwGroups_, &tvwOrg_};
  const char* names[] = {"tvwAll", "tvwGroups", "tvwOrg"};
  // Each page is watched through eventFilter so that its tree can be placed again when the page
  // moves, resizes or shows.
  for (int i = 0; i < 3; ++i) {
    auto* page = new QWidget;
    *trees[i] = MakeTree(page, QString::fromLatin1(names[i]));
    page->installEventFilter(this);
    sstab1_->addTab(page, QString::fromLatin1(captions[i]));
    QTreeWidget* tree = *trees[i];
    // Only the visible tab's tree previews, and only outside loading, so selections made in hidden
    // trees while building stay silent.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
      if (loading_ || tree != Tree(sstab1_->currentIndex())) return;
      const QList<QTreeWidgetItem*> selected = tree->selectedItems();
      if (!selected.isEmpty()) NodeClick(selected.first());
    });
  }
  connect(sstab1_, &QTabWidget::currentChanged, this, [this] {
    if (!loading_) SSTab1_Click();
  });

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(Twips(3480, 360, 5055, 4575));

  imcPlayer_ = new QComboBox(frame1_);
  imcPlayer_->setObjectName(QStringLiteral("imcPlayer"));
  imcPlayer_->setGeometry(Twips(240, 360, 2295, 330));
  // The player can be typed in, but typing never adds a row to the list.
  imcPlayer_->setEditable(true);
  imcPlayer_->setInsertPolicy(QComboBox::NoInsert);
  imcPlayer_->setIconSize(QSize(16, 16));

  cmdStat_ = new QPushButton(QStringLiteral("Statistics"), frame1_);
  cmdStat_->setObjectName(QStringLiteral("cmdStat"));
  cmdStat_->setGeometry(Twips(2640, 360, 1095, 375));
  // The button is enabled only when the hook is wired; cmdStat_Click checks the hook again.
  cmdStat_->setEnabled(bool(hooks_.ShowStatistics));
  connect(cmdStat_, &QPushButton::clicked, this, [this] { cmdStat_Click(); });

  cmdRules_ = new QPushButton(QStringLiteral("Rules"), frame1_);
  cmdRules_->setObjectName(QStringLiteral("cmdRules"));
  cmdRules_->setGeometry(Twips(3840, 360, 975, 375));
  connect(cmdRules_, &QPushButton::clicked, this, [this] { cmdRules_Click(); });

  picture1_ = new QFrame(frame1_);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(Twips(240, 960, 4575, 3375));
  picture1_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QPalette white = picture1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  picture1_->setPalette(white);
  picture1_->setAutoFillBackground(true);

  lblName_ = new QLabel(picture1_);
  lblName_->setObjectName(QStringLiteral("lblName"));
  lblName_->setGeometry(Twips(720, 240, 2895, 255));
  lblName_->setAlignment(Qt::AlignCenter);
  lblName_->setFont(platform::Tahoma(9.75, true));
  QPalette red = lblName_->palette();
  red.setColor(QPalette::WindowText, QColor(128, 0, 0));
  red.setColor(QPalette::Window, Qt::white);
  lblName_->setPalette(red);

  imgPick_ = new QLabel(picture1_);
  imgPick_->setObjectName(QStringLiteral("imgPick"));
  imgPick_->setGeometry(Twips(360, 600, 3750, 2355));
  imgPick_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(Twips(6360, 5040, 975, 375));
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  cmdPlay_ = new QPushButton(QStringLiteral("Play"), this);
  cmdPlay_->setObjectName(QStringLiteral("cmdPlay"));
  cmdPlay_->setGeometry(Twips(7440, 5040, 975, 375));
  cmdPlay_->setDefault(true);
  connect(cmdPlay_, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
}

frmSelect::~frmSelect() = default;

// Maps a tab index to its tree; any other index, such as -1 for no current tab, gives null, which
// SelectedNode handles.
QTreeWidget* frmSelect::Tree(int tab) const {
  switch (tab) {
    case 0: return tvwAll_;
    case 1: return tvwGroups_;
    case 2: return tvwOrg_;
    default: return nullptr;
  }
}

// Takes null and then gives an empty string, so callers can pass SelectedNode() directly.
QString frmSelect::Tag(const QTreeWidgetItem* Node) {
  return Node ? Node->data(0, kTagRole).toString() : QString();
}

QString frmSelect::Key(const QTreeWidgetItem* Node) {
  return Node ? Node->data(0, kKeyRole).toString() : QString();
}

// The library must be open before BuildGameTrees, which ends with ShowPreview. The stored tab is
// clamped, so 5 gives tab 2. A stored 0 changes nothing and fires no signal, leaving
// BuildGameTrees' preview in place.
void frmSelect::Form_Load() {
  // Without a usable library the chooser simply shows no previews.
  oPicLib_ = hooks_.OpenPictureLibrary ? hooks_.OpenPictureLibrary()
                                       : platform::PictureLibrary::Open();
  const core::cData& d = *core::oData;
  setWindowTitle(d.ProdName());
  setWindowIcon(d.Icon());
  FillPlayers();
  BuildGameTrees();
  // Bringing another tab to the front previews that tab's selection.
  sstab1_->setCurrentIndex(std::clamp<int>(d.TvIndex(), 0, 2));
}

// chosen stays -1 for an empty list, becomes 0 at the first name, and moves to the combo's last
// row when that name is the current player. With A, B, C and current B it is 1; with the current
// player unlisted it is 0.
void frmSelect::FillPlayers() {
  imcPlayer_->clear();
  const QIcon picture = platform::ListPicture(platform::ListPic::kPlayer);
  const QString current = core::oData->CurPlayer();
  int chosen = -1;
  for (const QString& name : core::ListedPlayers()) {
    core::AddPlayerItem(*imcPlayer_, picture, name);
    if (chosen < 0) chosen = 0;
    if (name == current) chosen = imcPlayer_->count() - 1;
  }
  imcPlayer_->setCurrentIndex(chosen);
}

void frmSelect::BuildGameTrees() {
  const core::cData& d = *core::oData;
  const QString last = d.LastGName();
  const QIcon folder = platform::ListPicture(platform::ListPic::kFamily);
  // Game nodes show the marked picture while selected, at both the 16 and 32 pixel sizes.
  QIcon game = platform::ListPicture(platform::ListPic::kGame);
  for (const QSize size : {QSize(16, 16), QSize(32, 32)})
    game.addPixmap(platform::ListPicture(platform::ListPic::kMarked).pixmap(size), QIcon::Selected);

  // Set while the trees fill, so that SelectNode's signals start no preview; it is cleared just
  // before the single explicit ShowPreview.
  loading_ = true;
  struct Game {
    QString name;
    QString tag;
    bool original;
  };
  std::vector<Game> games;
  games.reserve(d.TotalGames());
  // Catalogue numbers run from 1 to TotalGames, so game sid sits at games[sid - 1]; the tag is the
  // number in decimal.
  for (int sid = 1; sid <= d.TotalGames(); ++sid)
    games.push_back({d.GetGame(sid), QString::number(sid), d.IsOriginal(sid) != 0});
  std::vector<const Game*> sorted;
  sorted.reserve(games.size());
  for (const Game& g : games) sorted.push_back(&g);
  // A stable sort keeps games with equal names in catalogue order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Game* a, const Game* b) {
    return core::GameNameLess(a->name, b->name);
  });

  // All games and the originals: sorted by name under an open root.
  auto fillSorted = [&](QTreeWidget* tree, const QString& rootText, bool originalsOnly) {
    tree->clear();
    QTreeWidgetItem* root = MakeNode(kRootKey, rootText, folder, QString());
    tree->addTopLevelItem(root);
    QList<QTreeWidgetItem*> nodes;
    QTreeWidgetItem* firstAdded = nullptr;
    int firstSid = 0;
    QTreeWidgetItem* lastNode = nullptr;
    for (const Game* g : sorted) {
      if (originalsOnly && !g->original) continue;
      QTreeWidgetItem* node = MakeNode(QString(), g->name, game, g->tag);
      nodes << node;
      const int sid = g->tag.toInt();
      if (!firstAdded || sid < firstSid) {
        firstAdded = node;
        firstSid = sid;
      }
      if (g->name == last) lastNode = node;
    }
    root->addChildren(nodes);
    root->setExpanded(true);
    // "Original Games" falls back on the first original in catalogue order, not by name.
    if (originalsOnly && firstAdded) SelectNode(tree, firstAdded);
    if (lastNode) SelectNode(tree, lastNode);
  };
  fillSorted(tvwAll_, QStringLiteral("All Games"), false);
  fillSorted(tvwOrg_, QStringLiteral("Original Games"), true);

  // The families in group order, their games in catalogue order; only the path to the last
  // game is opened.
  tvwGroups_->clear();
  QTreeWidgetItem* root = MakeNode(kRootKey, QStringLiteral("Game Groups"), folder, QString());
  tvwGroups_->addTopLevelItem(root);
  std::vector<QTreeWidgetItem*> families;
  // One list of members per group, in the same order as families, that is gid - 1.
  std::vector<QList<QTreeWidgetItem*>> members(d.TotalGroups());
  for (int gid = 1; gid <= d.TotalGroups(); ++gid) {
    const QString family = d.GroupfromGiD(gid);
    families.push_back(MakeNode(family, family, folder, QString()));
  }
  QTreeWidgetItem* lastNode = nullptr;
  // Each game goes under the first family whose key equals its group name; a game whose group
  // matches no family is left out of this tree.
  for (int sid = 1; sid <= d.TotalGames(); ++sid) {
    const QString family = d.GroupfromSiD(sid);
    for (std::size_t f = 0; f < families.size(); ++f) {
      if (Key(families[f]) != family) continue;
      const Game& g = games[sid - 1];
      QTreeWidgetItem* node = MakeNode(QString(), g.name, game, g.tag);
      members[f] << node;
      if (g.name == last) lastNode = node;
      break;
    }
  }
  for (std::size_t f = 0; f < families.size(); ++f) families[f]->addChildren(members[f]);
  root->addChildren(QList<QTreeWidgetItem*>(families.begin(), families.end()));
  if (lastNode) SelectNode(tvwGroups_, lastNode);
  loading_ = false;

  ShowPreview();
}

// The first selected node of the visible tab's tree, or null when that tree has no selection.
QTreeWidgetItem* frmSelect::SelectedNode() const {
  const QTreeWidget* tree = Tree(sstab1_->currentIndex());
  if (!tree) return nullptr;
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

QString frmSelect::SelectedGameName() const {
  const QTreeWidgetItem* node = SelectedNode();
  return node ? node->text(0) : QString();
}

// With no selection or a folder selected, the label and picture stay as they were. The name is
// shown before the library check, so it appears even without previews. The picture is looked up by
// the node's name, not by its tag.
void frmSelect::ShowPreview() {
  const QTreeWidgetItem* node = SelectedNode();
  if (!node || Tag(node).isEmpty()) return;
  lblName_->setText(node->text(0));
  if (!oPicLib_) return;
  std::int16_t id = core::oData->GetGameID(node->text(0));
  QImage picture;
  switch (oPicLib_->GetPic(id, picture)) {
    case platform::PictureOutcome::Picture:
      imgPick_->setPixmap(QPixmap::fromImage(picture));
      imgPick_->resize(picture.size());  // shown as it is, never scaled
      break;
    case platform::PictureOutcome::NoPicture:
      imgPick_->clear();
      break;
    case platform::PictureOutcome::Failure:
      break;  // the previous picture stays
  }
}

void frmSelect::NodeClick(QTreeWidgetItem* Node) {
  if (!Tag(Node).isEmpty()) ShowPreview();
}

void frmSelect::SSTab1_Click() { ShowPreview(); }

// With a folder or nothing selected, Play does nothing and the dialog stays open. Otherwise the
// dialog hides first, then takes the player if one is chosen, draws a game number and starts the
// game. The tab is stored only when a game starts.
void frmSelect::cmdPlay_Click() {
  if (Tag(SelectedNode()).isEmpty()) return;
  hide();
  const QString player = chooser::ChosenPlayer(*imcPlayer_);
  if (!player.isNull()) chooser::TakePlayer(player, hooks_);
  const core::GameNumber number =
      core::Wired(hooks_.RandomGameNumber, "SelectHooks::RandomGameNumber")();
  core::Wired(hooks_.StartGame, "SelectHooks::StartGame")(SelectedGameName(), number);
  started_ = true;
  core::oData->SetTvIndex(static_cast<std::int16_t>(sstab1_->currentIndex()));
  done(QDialog::Accepted);
}

void frmSelect::cmdCancel_Click() { done(QDialog::Rejected); }

void frmSelect::cmdRules_Click() { core::oData->ShowRules(SelectedGameName()); }

void frmSelect::cmdStat_Click() {
  if (hooks_.ShowStatistics) hooks_.ShowStatistics();
}

// Escape and the close box go through Cancel, so done still releases the picture library.
void frmSelect::reject() { cmdCancel_Click(); }

// Every close path passes through here, so the picture library is released before the dialog
// closes.
void frmSelect::done(int result) {
  oPicLib_.reset();
  QDialog::done(result);
}

// Maps the fixed rectangle from tab-control coordinates into the page's, so each tree sits at the
// same place relative to the tab control whatever the page's offset. Trees whose page lies outside
// the tab control are skipped.
void frmSelect::PlaceTree(QTreeWidget* tree) {
  QWidget* page = tree->parentWidget();
  if (!page || !sstab1_->isAncestorOf(page)) return;
  tree->setGeometry(QRect(page->mapFrom(sstab1_, kTreeInTab.topLeft()), kTreeInTab.size()));
}

// Only the pages are watched: a move, resize or show of a page places its own tree again, and the
// event is then handed on to QDialog's filter.
bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
      event->type() == QEvent::Show) {
    for (QTreeWidget* tree : {tvwAll_, tvwGroups_, tvwOrg_})
      if (tree && tree->parent() == watched) PlaceTree(tree);
  }
  return QDialog::eventFilter(watched, event);
}

// Every tree is placed and scrolled, not just the visible one, so a tab opened later already shows
// its selection.
void frmSelect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  for (QTreeWidget* tree : {tvwAll_, tvwGroups_, tvwOrg_}) {
    PlaceTree(tree);
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    // Centred, so a scroll bar that appears later cannot cover it.
    if (!selected.isEmpty())
      tree->scrollToItem(selected.first(), QAbstractItemView::PositionAtCenter);
  }
  // The keyboard starts in the list, on the chosen game, not on the tab strip.
  if (QTreeWidget* tree = Tree(sstab1_->currentIndex())) tree->setFocus(Qt::OtherFocusReason);
}

// Runs the dialog modally and reports GameStarted(), which Play's path sets once the game has been
// started through the hooks.
bool ShowSelect(SelectHooks hooks, QWidget* owner) {
  frmSelect dialog(std::move(hooks), owner);
  dialog.Form_Load();
  dialog.exec();
  return dialog.GameStarted();
}

}  // namespace table
