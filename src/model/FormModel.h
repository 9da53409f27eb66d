// A window's presentation model: a named form that is shown, hidden and unloaded.
#pragma once
#include <functional>
#include <string>
#include <utility>

namespace yfe {

class FormModel {
 public:
  explicit FormModel(std::string name) : name_(std::move(name)) {}
  virtual ~FormModel() = default;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  const std::string& name() const { return name_; }
  bool visible() const { return visible_; }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  std::string caption;
  // Views listen here to follow Show and Hide.
  std::function<void(bool)> onVisibleChanged;

 private:
  void SetShown(bool shown) {
    if (visible_ == shown) return;
    visible_ = shown;
    if (onVisibleChanged) onVisibleChanged(shown);
  }
  std::string name_;
  bool visible_ = false;
};

}  // namespace yfe
