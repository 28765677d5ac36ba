#pragma once
// Callbacks that screens hand to message boxes and buttons: a member function of an engine object
// that takes one engine-object argument, or a callable object of the same shape.
#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"

using SEL_CallFuncO = void (eng::Ref::*)(eng::Ref*);
using RefCallback = std::function<void(eng::Ref*)>;

// callfuncO_selector(&UICtr::justShowTitleLayer): the member as a selector of any engine object.
template <class T>
SEL_CallFuncO callfuncO_selector(void (T::*method)(eng::Ref*)) {
    static_assert(std::is_base_of<eng::Ref, T>::value, "selectors belong to engine objects");
    return static_cast<SEL_CallFuncO>(method);
}
