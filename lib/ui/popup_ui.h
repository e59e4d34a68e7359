#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "lib/ui/panel_ui.h"

namespace lib::tuvo::UI::BaseUI {

// A panel that exists once: the first one created is the class-wide instance and any later
// one removes its own object. T is the derived class.
template <class T>
class PopupUI : public PanelUI {
  public:
    static T* gInstance() { return instance_.get(); }

  protected:
    void Awake() override {
        PanelUI::Awake();
        if (instance_) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace lib::tuvo::UI::BaseUI
