// Message tables: plain static arrays of entries, each naming a message and a member function
// of a window class, closed by an end entry and chained to the base class's table.
#pragma once

#include "platform/framework/wintypes.h"

enum class HandlerShape : unsigned char { End, Plain, Command, Timer, SysCommand };

union MessageHandler {
    void (CWnd::*plain)();
    void (CWnd::*timer)(UINT_PTR);
    void (CWnd::*sys_command)(UINT, LPARAM);
};

struct MessageEntry {
    UINT message;
    UINT command_id;  // WM_COMMAND entries only
    HandlerShape shape;
    MessageHandler handler;
};

struct MessageMap {
    const MessageMap* base;  // null for the root
    const MessageEntry* entries;
};

template <class Window>
MessageEntry OnMessage(UINT message, void (Window::*handler)()) {
    MessageEntry entry{message, 0, HandlerShape::Plain, {}};
    entry.handler.plain = static_cast<void (CWnd::*)()>(handler);
    return entry;
}

template <class Window>
MessageEntry OnCommand(UINT command_id, void (Window::*handler)()) {
    MessageEntry entry{WM_COMMAND, command_id, HandlerShape::Command, {}};
    entry.handler.plain = static_cast<void (CWnd::*)()>(handler);
    return entry;
}

template <class Window>
MessageEntry OnTimerMessage(void (Window::*handler)(UINT_PTR)) {
    MessageEntry entry{WM_TIMER, 0, HandlerShape::Timer, {}};
    entry.handler.timer = static_cast<void (CWnd::*)(UINT_PTR)>(handler);
    return entry;
}

template <class Window>
MessageEntry OnSysCommandMessage(void (Window::*handler)(UINT, LPARAM)) {
    MessageEntry entry{WM_SYSCOMMAND, 0, HandlerShape::SysCommand, {}};
    entry.handler.sys_command = static_cast<void (CWnd::*)(UINT, LPARAM)>(handler);
    return entry;
}

inline MessageEntry EndOfMessages() {
    return MessageEntry{0, 0, HandlerShape::End, {}};
}
