#include "kit/spoken_list.h"

QString SpokenList::join(const QStringList& items) {
  if (items.isEmpty()) return {};
  QString said = items.first();
  for (qsizetype k = 1; k + 1 < items.size(); ++k)
    //: Between two items of a list that goes on: "лису, ёжика"
    said = tr("%1, %2").arg(said, items[k]);
  if (items.size() > 1)
    //: Before the last item of a list: "лису, ёжика и белку"
    said = tr("%1 и %2").arg(said, items.last());
  return said;
}
