// The control types of the windows' presentation models. Setting a value, a text or a selected
// index from code runs the control's reaction before the call returns, exactly as a user's
// change does; views observe the controls and mirror them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace yfe {

// Left, top, width, height in twips, relative to the control's container.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

enum class ColourRole { Window, ButtonFace };

// What the bytes of a control's texts are: CFG texts in the DOS code page (the default), or the
// front end's own texts and host paths in UTF-8, as the store and the file system keep them.
enum class TextCoding { Dos, Host };

// Something whose reactions can be held back by a ReactionBlocker.
class Reactive {
 public:
  bool reactionsBlocked() const { return blocked_ > 0; }

 protected:
  // Runs a reaction unless it is missing or held back.
  template <class Reaction, class... Args>
  void React(const Reaction& reaction, Args&&... args) {
    if (reaction && !reactionsBlocked()) reaction(std::forward<Args>(args)...);
  }

 private:
  friend class ReactionBlocker;
  int blocked_ = 0;
};

// Holds back a control's reactions while it lives, so code can set a control without running
// what a user's change would run: the model's twin of QSignalBlocker.
class ReactionBlocker {
 public:
  explicit ReactionBlocker(Reactive& control) : control_(control) { ++control_.blocked_; }
  ~ReactionBlocker() { --control_.blocked_; }
  ReactionBlocker(const ReactionBlocker&) = delete;
  ReactionBlocker& operator=(const ReactionBlocker&) = delete;

 private:
  Reactive& control_;
};

class Control : public Reactive {
 public:
  using Observer = std::function<void()>;
  Control(std::string name, std::string caption = {}, Place place = {}, std::string tooltip = {})
      : name_(std::move(name)), caption_(std::move(caption)), place_(place), tooltip_(std::move(tooltip)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { if (caption_ != caption) { caption_ = caption; Notify(); } }
  const std::string& tooltip() const { return tooltip_; }
  void setTooltip(const std::string& tooltip) { if (tooltip_ != tooltip) { tooltip_ = tooltip; Notify(); } }
  Place place() const { return place_; }
  void setPlace(Place place) { place_ = place; Notify(); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { if (enabled_ != enabled) { enabled_ = enabled; Notify(); } }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { if (visible_ != visible) { visible_ = visible; Notify(); } }
  TextCoding textCoding() const { return textCoding_; }
  void setTextCoding(TextCoding coding) { textCoding_ = coding; }

  // Views register here and are told after every change of state.
  void Observe(Observer observer) { observers_.push_back(std::move(observer)); }

 protected:
  void Notify() {
    for (auto& observer : observers_) observer();
  }

 private:
  std::string name_, caption_;
  Place place_;
  std::string tooltip_;
  bool enabled_ = true, visible_ = true;
  TextCoding textCoding_ = TextCoding::Dos;
  std::vector<Observer> observers_;
};

using Label = Control;
using Frame = Control;

class Button : public Control {
 public:
  using Control::Control;
  std::function<void()> onClick;
  void Click() { React(onClick); }
};

class CheckBox : public Control {
 public:
  using Control::Control;
  std::function<void()> onClick;
  int value() const { return value_; }
  // Runs Click when the value changes.
  void setValue(int value) {
    value = value ? 1 : 0;
    if (value == value_) return;
    value_ = value;
    Notify();
    React(onClick);
  }

 private:
  int value_ = 0;
};

// Option buttons sharing one group: at most one selected, -1 for none.
class OptionGroup : public Reactive {
 public:
  explicit OptionGroup(std::vector<Control*> buttons) : buttons_(std::move(buttons)) {}
  std::function<void(int)> onClick;
  int selected() const { return selected_; }
  std::size_t size() const { return buttons_.size(); }
  Control& button(std::size_t i) { return *buttons_.at(i); }
  void Observe(Control::Observer observer) { observers_.push_back(std::move(observer)); }
  // Runs the group's Click for `index` without changing the selection (a click on the selected
  // button).
  void Click(int index) { React(onClick, index); }
  // Selecting a button runs the group's Click with its index when the selection changes.
  void setSelected(int index) {
    if (index < -1 || index >= static_cast<int>(buttons_.size()) || index == selected_) return;
    selected_ = index;
    for (auto& observer : observers_) observer();
    if (index >= 0) React(onClick, index);
  }

 private:
  std::vector<Control*> buttons_;
  std::vector<Control::Observer> observers_;
  int selected_ = -1;
};

class TextBox : public Control {
 public:
  TextBox(std::string name, Place place, std::string tooltip = {}, std::string text = {})
      : Control(std::move(name), {}, place, std::move(tooltip)), text_(std::move(text)) {}
  std::function<void()> onChange;
  std::function<void()> onLostFocus;
  const std::string& text() const { return text_; }
  // Runs Change only when the text actually differs.
  void setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Notify();
    React(onChange);
  }
  void LostFocus() { React(onLostFocus); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; Notify(); }
  ColourRole background() const { return background_; }
  void setBackground(ColourRole role) { if (background_ != role) { background_ = role; Notify(); } }
  // Selection of the text made by code, as start and length (a dialog selects its initial
  // text). Each call counts, so a view shows it again even when it equals the last one.
  std::pair<int, int> selection() const { return selection_; }
  int selectionVersion() const { return selectionVersion_; }
  void setSelection(int start, int length) {
    selection_ = {start, length};
    ++selectionVersion_;
    Notify();
  }

 private:
  std::string text_;
  bool readOnly_ = false;
  ColourRole background_ = ColourRole::Window;
  std::pair<int, int> selection_{0, 0};
  int selectionVersion_ = 0;
};

// A list box or a drop-down list: entries, a selected index (-1 for none), 16-bit counts.
class ListBox : public Control {
 public:
  static constexpr int kCapacity = 32767;
  ListBox(std::string name, Place place, std::string tooltip = {}, bool sorted = false)
      : Control(std::move(name), {}, place, std::move(tooltip)), sorted_(sorted) {}
  std::function<void()> onClick;
  // The edit field of a combo box (TextureName): its own text and Change reaction.
  std::function<void()> onChange;
  std::function<void()> onDropDown;
  // Files and folders dropped onto the list from a file manager, as host paths. A view takes
  // drops only while the list has this reaction.
  std::function<void(const std::vector<std::string>&)> onFilesDropped;
  void DropFiles(const std::vector<std::string>& hostPaths) { React(onFilesDropped, hostPaths); }

  const std::vector<std::string>& entries() const { return entries_; }
  int count() const { return static_cast<int>(entries_.size()); }
  const std::string& entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
  bool sorted() const { return sorted_; }
  int listIndex() const { return listIndex_; }
  // Selecting an entry runs Click; -1 clears the selection without a reaction. An index
  // outside the list is ignored.
  void setListIndex(int index);
  // Adding and removing entries run no reaction. AddItem returns the new entry's index, or
  // -1 when the list is full. A sorted list inserts in its order.
  int AddItem(const std::string& entry);
  void RemoveItem(int index);
  void Clear();
  // Replaces all entries at once (a sorted list sorts them), keeping at most kCapacity.
  void SetEntries(std::vector<std::string> entries);
  // The text of the selected entry, or of the edit field of a combo box.
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  void DropDown() { React(onDropDown); }
  ColourRole background() const { return background_; }
  void setBackground(ColourRole role) { if (background_ != role) { background_ = role; Notify(); } }
  // Shown greyed while the list (or a combo box's edit field) is empty; never an entry or a text.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
  bool bold() const { return bold_; }
  void setBold(bool bold) { if (bold_ != bold) { bold_ = bold; Notify(); } }
  // The order of a sorted list: alphabetical without regard to letter case.
  static bool SortsBefore(const std::string& a, const std::string& b);
  // The first 8 bytes in lower case, packed big-endian and padded with zero bytes: two entries
  // whose keys differ sort as their keys do, so a long list is sorted on the keys first.
  static std::uint64_t SortKey(const std::string& entry);
  // Which entries changed, so a view can refill only when needed.
  std::uint64_t entriesVersion() const { return entriesVersion_; }
  // A list whose entries have a check box each: one tick per entry, set after the entries (a
  // view shows a check box only while there is one for every entry). Setting them runs no
  // reaction; the user's tick runs ItemCheck with the entry's index.
  std::function<void(int index)> onItemCheck;
  const std::vector<bool>& ticks() const { return ticks_; }
  void SetTicks(std::vector<bool> ticks);
  void Tick(int index, bool ticked);

 private:
  std::vector<bool> ticks_;
  std::vector<std::string> entries_;
  int listIndex_ = -1;
  bool sorted_;
  std::string text_;
  std::string placeholder_;
  ColourRole background_ = ColourRole::Window;
  bool bold_ = false;
  std::uint64_t entriesVersion_ = 0;
};

// The two-column list of settings without a control of their own.
class SettingsListView : public Control {
 public:
  struct Row {
    std::string key, value;
  };
  using Control::Control;
  std::function<void(int)> onAfterLabelEdit;  // a key edited in place, with the row's index
  std::function<void(int button)> onMouseDown;  // 1 left, 2 right
  // Keys pressed in the list: the context-menu key (or Shift+F10), Delete and Enter.
  std::function<void()> onMenuKey, onDeleteKey, onEnterKey;

  const std::vector<Row>& rows() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  int selected() const { return selected_; }
  void setSelected(int index) {
    if (index >= -1 && index < count() && index != selected_) { selected_ = index; Notify(); }
  }
  int AddRow(std::string key, std::string value) {
    rows_.push_back({std::move(key), std::move(value)});
    Notify();
    return count() - 1;
  }
  void SetRow(int index, std::string key, std::string value) {
    rows_.at(static_cast<std::size_t>(index)) = {std::move(key), std::move(value)};
    Notify();
  }
  void RemoveRow(int index);
  void Clear() {
    rows_.clear();
    selected_ = -1;
    Notify();
  }
  // A key typed in place; runs AfterLabelEdit.
  void EditKey(int index, const std::string& key) {
    if (index < 0 || index >= count()) return;
    rows_[static_cast<std::size_t>(index)].key = key;
    Notify();
    React(onAfterLabelEdit, index);
  }
  void MouseDown(int button) { React(onMouseDown, button); }
  void MenuKey() { React(onMenuKey); }
  void DeleteKey() { React(onDeleteKey); }
  void EnterKey() { React(onEnterKey); }

 private:
  std::vector<Row> rows_;
  int selected_ = -1;
};

class MenuItem : public Control {
 public:
  using Control::Control;
  std::function<void()> onClick;
  void Click() { React(onClick); }
  bool checked() const { return checked_; }
  void setChecked(bool checked) { if (checked_ != checked) { checked_ = checked; Notify(); } }

 private:
  bool checked_ = false;
};

// A pop-up menu: its items and whether it is showing, with the point where it opens.
class PopupMenu : public Control {
 public:
  PopupMenu(std::string name, std::vector<MenuItem*> items) : Control(std::move(name)), items_(std::move(items)) {
    setVisible(false);
  }
  const std::vector<MenuItem*>& items() const { return items_; }
  int x() const { return x_; }
  int y() const { return y_; }
  void Show(int x, int y) {
    x_ = x;
    y_ = y;
    setVisible(true);
  }
  void Hide() { setVisible(false); }

 private:
  std::vector<MenuItem*> items_;
  int x_ = 0, y_ = 0;
};

// An image used as a button, with a released and a pressed picture.
class ImageButton : public Button {
 public:
  using Button::Button;
  bool pressed() const { return pressed_; }
  void setPressed(bool pressed) { if (pressed_ != pressed) { pressed_ = pressed; Notify(); } }

 private:
  bool pressed_ = false;
};

// Spin buttons bound to a text box.
class SpinButtons : public Control {
 public:
  using Control::Control;
  std::function<void()> onUp, onDown;
  void UpClick() { if (enabled()) React(onUp); }
  void DownClick() { if (enabled()) React(onDown); }
};

// How much of a piece of work is done: `value` steps of `maximum` (0 while its size is unknown).
class ProgressBar : public Control {
 public:
  using Control::Control;
  int value() const { return value_; }
  int maximum() const { return maximum_; }
  void setProgress(int value, int maximum) {
    if (value == value_ && maximum == maximum_) return;
    value_ = value;
    maximum_ = maximum;
    Notify();
  }

 private:
  int value_ = 0, maximum_ = 0;
};

// A repeating timer that the view runs only while the model says it may change something.
class Timer : public Control {
 public:
  Timer(std::string name, int intervalMs) : Control(std::move(name)), interval_(intervalMs) { setEnabled(false); }
  std::function<void()> onTimer;
  int interval() const { return interval_; }
  void Tick() { React(onTimer); }

 private:
  int interval_;
};

}  // namespace yfe
