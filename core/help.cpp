// cData's help calls, through the platform's help viewer.
#include "core/cdata.h"
#include "platform/helpviewer.h"

namespace core {

void cData::ShowRules(const QString& gName) const {
  const std::int16_t id = GetGameID(gName);
  // A name whose id is 0 or negative asks for context 0 rather than passing a negative value
  // through the unsigned cast.
  platform::HtmlHelp(HelpFile() + ">popup", platform::HelpCommand::HelpContext,
                     static_cast<std::uint32_t>(id > 0 ? id : 0));
}

void cData::ShowContents() const {
  platform::HtmlHelp(HelpFile(), platform::HelpCommand::DisplayTopic, 0);
}

void cData::CloseAllHelp() const {
  // CloseAll needs no file, so an empty name is passed.
  platform::HtmlHelp(QString(), platform::HelpCommand::CloseAll, 0);
}

}  // namespace core
