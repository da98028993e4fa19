#pragma once
// The album (screen scenes/coloring_album, voice key "coloring_album"): every page the child
// has coloured, six to a page in two rows of three; a card opens its page in the coloring
// book again. Pages turn with the arrows, the arrow keys and swipes and do not wrap. The
// album only shows: it is built from the progress store on every visit and changes nothing.
//
// Rendered cards are kept for the life of the app, keyed by the page's colours and
// decorations, so coming back to the album costs no rendering.

#include <QJsonArray>
#include <QList>
#include <QPixmap>
#include <QPointer>

#include "engine/frame_loop.h"
#include "engine/pointer_event.h"
#include "engine/screen.h"
#include "screens/hub_swipe.h"

class Button;
class Label;
class Picture;
class StageItem;

class ColoringAlbumScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(int page READ page)
  Q_PROPERTY(int saved_count READ saved_count)

 public:
  static constexpr int CARDS_PER_PAGE = 6;
  static constexpr int CARDS_PER_ROW = 3;
  static constexpr QSizeF PICTURE_BOX{420, 230};
  static inline const QString BACKGROUND = "assets/backgrounds/spring-flower-meadow.png";
  static inline const QString EMPTY_PICTURE = "assets/animal_library/mammals/rabbit.png";
  static constexpr const char* EMPTY_SPOKEN =
      QT_TR_NOOP("Раскрась первого друга, и рисунок появится здесь сам.");
  static constexpr const char* EMPTY_LINE =
      QT_TR_NOOP("Раскрась первого друга — рисунок появится здесь автоматически");
  static inline const QPointF HELP_POSITION{28, 160};

  explicit ColoringAlbumScreen(App& app);
  ~ColoringAlbumScreen() override;

  void ready() override;
  bool key_pressed(QKeyEvent* event) override;
  QGraphicsObject* stage() const override;
  QJsonArray levels() const override { return level_list; }
  double capture_wait() const override { return FrameLoop::STEP; }

  int page() const { return album_page; }
  int saved_count() const { return int(saved.size()); }
  const QList<int>& saved_levels() const { return saved; }
  int page_count() const;
  // The level numbers of the cards shown now.
  QList<int> shown_levels() const;
  QString counter_text() const;

  void _show_page(int k);

 private:
  void build_header();
  void build_pager();
  Button* card_for(int slot, int number);
  QPixmap card_picture(int number);
  bool on_pointer(const PointerEvent& event);

  QList<int> saved;
  int album_page = 0;
  QJsonArray level_list;
  QPointer<StageItem> stage_item;
  QPointer<StageItem> card_layer;
  QPointer<Button> previous_button;
  QPointer<Button> next_button;
  QPointer<Label> counter_label;
  QList<int> shown;
  HubSwipe swipe;
};
