#include "recordwindows/dlginput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "records/playerfile.h"
#include "records/playerslots.h"

namespace recordwindows {

using namespace records;  // the store these windows show

dlGInput::dlGInput(QWidget* owner) : QDialog(owner) {
  platform::FrameDialog(*this, owner, platform::TwipsSize(4680, 1365),
                        core::oData->Icon());

  label1_ = new QLabel(this);
  label1_->setGeometry(platform::Twips(120, 120, 4440, 255));
  text1_ = new QLineEdit(this);
  text1_->setMaxLength(kMaxNameLength);
  text1_->setGeometry(platform::Twips(120, 420, 4440, 315));
  label1_->setBuddy(text1_);

  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setGeometry(platform::Twips(2040, 870, 1215, 375));
  cancelButton_->setAutoDefault(false);
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setGeometry(platform::Twips(3345, 870, 1215, 375));
  okButton_->setDefault(true);

  connect(okButton_, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
  Form_Load();
}

void dlGInput::Prepare(const QString& prompt, const QString& initial) {
  label1_->setText(prompt);
  initial_ = initial;
  text1_->setText(initial);
  text1_->selectAll();
}

void dlGInput::Form_Load() {
  setWindowTitle(core::oData->ProdName());
}

void dlGInput::Form_Activate() {
  if (remembered_) return;
  remembered_ = true;
  // The given name, not the text box's: a hand-edited name may be longer than it holds.
  openedWith_ = initial_;
}

void dlGInput::CancelButton_Click() { reject(); }

bool dlGInput::Refuse(const QString& message) {
  platform::ShowMessage(core::oData->ProdName(), message, platform::MessageIcon::Critical);
  text1_->setFocus();
  return false;
}

void dlGInput::OKButton_Click() {
  Form_Activate();
  const QString name = text1_->text();
  // The name becomes a file in the data folder: nothing that could lead out of it.
  if (!IsValidPlayerName(name)) {
    Refuse(QStringLiteral("Please Enter a Valid Name"));
    return;
  }
  // Chosen, checked and written under the settings lock, against the slots as they are now.
  const SlotChange change =
      openedWith_.isEmpty() ? AddPlayer(name) : RenamePlayer(openedWith_, name);
  if (!change.Done) {
    if (!change.Refusal.isEmpty()) Refuse(change.Refusal);
    return;
  }
  if (!change.Refusal.isEmpty())
    platform::ShowMessage(core::oData->ProdName(), change.Refusal, platform::MessageIcon::Warning);
  accept();
}

void dlGInput::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ShowInputDialog(const QString& prompt, const QString& initial, QWidget* owner) {
  dlGInput dialog(owner);
  dialog.Prepare(prompt, initial);
  dialog.exec();
}

}  // namespace recordwindows
