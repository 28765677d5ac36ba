#pragma once
// Events handed to listeners by the EventDispatcher: touches, keys and custom events by name.
// Events are plain values: callers usually build one on the stack and dispatch it.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Node;
class Touch;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    // No further listener receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}

    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    // Key codes as the platform layer reports them. The back key is code 6 (the escape key on a
    // desktop); key routers compare against it.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_BACK = 6,
        KEY_ESCAPE = KEY_BACK,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_ENTER = 10,
        KEY_MENU = 15,
        KEY_SPACE = 59,
        KEY_LEFT_ARROW = 24,
        KEY_RIGHT_ARROW = 25,
        KEY_UP_ARROW = 26,
        KEY_DOWN_ARROW = 27,
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}

    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}

    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

} // namespace eng
