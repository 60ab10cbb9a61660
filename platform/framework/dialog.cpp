/*
 * Runs template-based dialogs modally. DoModal loads the DIALOG resource, sizes a native window
 * from the template's dialog units and adds the controls it can draw. It then disables the owner
 * and runs the backend's modal loop until EndDialog, or the window's destruction, sets ended_. A
 * process-wide list of running modal dialogs lets a nested dialog take the innermost one as its
 * owner. OK, Cancel, closing and the dialog keys all reach OnOK or OnCancel through WM_COMMAND.
 */
#include "platform/framework/dialog.h"

#include <algorithm>
#include <vector>

#include "formats/utf16_text.h"
#include "platform/bundle/icon_group.h"
#include "platform/bundle/resource_bundle.h"
#include "platform/system/text.h"
#include "platform/framework/winapp.h"

namespace {

// The dialogs whose modal loops are running, innermost last.
std::vector<CWnd*>& RunningModals() {
    static std::vector<CWnd*> running;
    return running;
}

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;
constexpr DWORD kStyleKindMask = 0x0F;
constexpr DWORD kDefaultPushButton = 0x01;
constexpr DWORD kStaticIcon = 0x03;
constexpr DWORD kStaticNoPrefix = 0x80;

// The control a template item describes; nothing for a kind this platform does not draw.
std::optional<platform::ControlLayout> ControlFor(const formats::DialogControl& item) {
    if (!item.window_class.number) {
        return std::nullopt;
    }
    platform::ControlLayout control;
    // Only the low 16 bits of the id are kept, so 0x10005 becomes 5.
    control.id = static_cast<UINT>(item.id & 0xFFFF);
    // For example, x = 10 units is 10 * 6 / 4 = 15 pixels, and y = 10 units is 10 * 13 / 8 = 16
    // pixels.
    control.x = platform::HorizontalDialogUnitsToPixels(item.x);
    control.y = platform::VerticalDialogUnitsToPixels(item.y);
    control.width = platform::HorizontalDialogUnitsToPixels(item.cx);
    control.height = platform::VerticalDialogUnitsToPixels(item.cy);
    control.text = formats::Utf8FromUtf16(item.title.text);
    // The low four bits of the style pick the kind. For buttons, 0 is a push button and 1 the
    // default one; other button kinds are not drawn.
    const DWORD kind = item.style & kStyleKindMask;
    if (*item.window_class.number == kButtonClass && kind <= kDefaultPushButton) {
        control.kind = platform::ControlKind::PushButton;
        control.is_default = kind == kDefaultPushButton;
        return control;
    }
    if (*item.window_class.number != kStaticClass) {
        return std::nullopt;
    }
    if (kind == kStaticIcon) {
        control.kind = platform::ControlKind::Icon;
        // An icon static names its icon by number in its title; a text title gives no icon.
        control.icon = item.title.number
                           ? LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(*item.title.number))
                           : nullptr;
        return control;
    }
    control.kind = platform::ControlKind::Text;
    control.access_keys = (item.style & kStaticNoPrefix) == 0;
    return control;
}

}  // namespace

const MessageEntry CDialog::kMessages[] = {
    OnCommand(IDOK, &CDialog::OnOK),
    OnCommand(IDCANCEL, &CDialog::OnCancel),
    OnMessage(WM_CLOSE, &CDialog::OnClose),
    EndOfMessages(),
};

const MessageMap CDialog::kMessageMap = {&CWnd::kMessageMap, kMessages};

CDialog::CDialog(UINT template_id, CWnd* parent) : template_id_(template_id), parent_(parent) {}

CDialog::~CDialog() {
    DestroyWindow();
}

// The owner is the last active pop-up of the window the dialog belongs to: the innermost
// dialog still running modally over it, or that window itself.
CWnd* CDialog::ModalOwner() const {
    CWnd* base = parent_ != nullptr ? parent_ : AfxGetMainWnd();
    // A dialog that is its own base, or whose base is no longer a window, gets no owner.
    if (base == nullptr || base == this || !IsWindow(base)) {
        return nullptr;
    }
    const auto& running = RunningModals();
    return running.empty() ? base : running.back();
}

INT_PTR CDialog::DoModal() {
    // A missing or unreadable template, or a native window that cannot be made, returns -1 before
    // the owner is touched.
    const auto bytes = platform::LoadResourceBytes("DIALOG", template_id_);
    if (bytes) {
        template_ = formats::ReadDialogTemplate(*bytes);
    }
    if (!template_) {
        return -1;
    }
    platform::WindowLayout layout;
    layout.client_width = platform::HorizontalDialogUnitsToPixels(template_->cx);
    layout.client_height = platform::VerticalDialogUnitsToPixels(template_->cy);
    layout.has_caption = (template_->style & WS_CAPTION) == WS_CAPTION;
    layout.caption = formats::Utf8FromUtf16(template_->caption);
    layout.font_points = template_->point_size;

    // The owner is chosen before this dialog joins the running list, so it never picks itself.
    CWnd* owner = ModalOwner();
    if (!CreateNative(layout, template_->style)) {
        return -1;
    }
    SetWindowTextW(platform::ToWide(layout.caption).c_str());
    CreateControls();
    // Both values are reset so a dialog run again starts unended.
    ended_ = false;
    result_ = -1;
    if (owner != nullptr) {
        owner->EnableWindow(FALSE);
    }
    running_ = true;
    RunningModals().push_back(this);
    // OnInitDialog may end or destroy the dialog; then the loop is not entered.
    OnInitDialog();
    if (m_hWnd != nullptr && !ended_) {
        ShowNative(owner);
        // The loop is given ended_, which EndDialog and OnNativeDestroying set.
        platform::ActiveBackend().RunModalLoop(ended_);
    }
    auto& running = RunningModals();
    // Removing by value takes this dialog's entry out wherever it sits in the list.
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
    running_ = false;
    HideNative();
    DestroyWindow();
    // The owner may have been destroyed during the loop, so it is checked before it is enabled and
    // activated again.
    if (owner != nullptr && IsWindow(owner)) {
        owner->EnableWindow(TRUE);
        if (owner->native_window() != nullptr) {
            owner->native_window()->Activate();
        }
    }
    return result_;
}

namespace platform {

// Template items of kinds that are not drawn are dropped, and the rest keep their template order.
std::vector<ControlLayout> ControlsFor(const formats::DialogTemplate& dialog) {
    std::vector<ControlLayout> controls;
    for (const formats::DialogControl& item : dialog.controls) {
        if (const auto control = ControlFor(item)) {
            controls.push_back(*control);
        }
    }
    return controls;
}

}  // namespace platform

void CDialog::CreateControls() {
    for (const platform::ControlLayout& control : platform::ControlsFor(*template_)) {
        native_window()->AddControl(control);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // The dialog ends with IDOK only when data exchange succeeds.
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    // Only the result and the ended mark are recorded here; DoModal tears the window down after
    // its loop returns.
    result_ = result;
    ended_ = true;
}

BOOL CDialog::UpdateData(BOOL save_and_validate) {
    CDataExchange exchange(save_and_validate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*exchange*/) {}

void CDialog::OnClose() {
    // Closing the window acts as Cancel, taking the same command path as the Cancel button.
    SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CDialog::OnDialogKey(platform::DialogKey key) {
    if (!IsWindowEnabled()) {
        return;
    }
    // Escape maps to IDCANCEL and every other dialog key maps to IDOK. A disabled dialog ignores
    // keys.
    SendMessage(WM_COMMAND, key == platform::DialogKey::Escape ? IDCANCEL : IDOK, 0);
}

// A dialog whose window goes away while it runs ends as one that could not be created.
void CDialog::OnNativeDestroying() {
    // Only a running dialog that has not yet ended is marked, so a result already set by EndDialog
    // is kept.
    if (running_ && !ended_) {
        result_ = -1;
        ended_ = true;
    }
}
