/*
 * Adds no message entries, so every message goes to CDialogEx's map; data exchange is CDialogEx's
 * alone.
 */
#include "windows/about_dlg.h"

#include "resources/resource_ids.h"

const MessageEntry CAboutDlg::kMessages[] = {
    EndOfMessages(),
};

const MessageMap CAboutDlg::kMessageMap = {&CDialogEx::kMessageMap, kMessages};

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* exchange) {
    CDialogEx::DoDataExchange(exchange);
}
