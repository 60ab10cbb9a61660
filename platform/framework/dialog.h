// Dialogs built from templates and run modally in a nested message loop.
#pragma once

#include <optional>
#include <vector>

#include "formats/dialog_template.h"
#include "platform/framework/dialog_units.h"
#include "platform/framework/wnd.h"

class CDataExchange {
  public:
    explicit CDataExchange(BOOL save) : m_bSaveAndValidate(save) {}
    BOOL m_bSaveAndValidate;
};

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT template_id, CWnd* parent = nullptr);
    ~CDialog() override;

    // 1 or 2 (or what EndDialog was given) when the dialog ends, -1 when it cannot be created.
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    BOOL UpdateData(BOOL save_and_validate = TRUE);

    static const MessageMap kMessageMap;

  protected:
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }
    virtual void DoDataExchange(CDataExchange* exchange);
    const formats::DialogTemplate* dialog_template() const {
        return template_ ? &*template_ : nullptr;
    }

    void OnDialogKey(platform::DialogKey key) override;
    void OnNativeDestroying() override;

  private:
    static const MessageEntry kMessages[];

    void OnClose();
    CWnd* ModalOwner() const;
    void CreateControls();

    UINT template_id_;
    CWnd* parent_;
    std::optional<formats::DialogTemplate> template_;
    bool running_ = false;
    bool ended_ = false;
    int result_ = -1;
};

namespace platform {

// The controls of a template this platform draws, placed in pixels; others are left out.
std::vector<ControlLayout> ControlsFor(const formats::DialogTemplate& dialog);

}  // namespace platform

class CDialogEx : public CDialog {
  public:
    using CDialog::CDialog;
};
