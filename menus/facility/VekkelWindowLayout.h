// Builds the mechanic's workshop under the menu hub and binds its controls:
//
//   VekkelWindow            the window (VekkelConnectWindowManager), parked out of view until opened
//     sheet_main            the workshop's title "べっける工房" and its six choices:
//       bt_kuji, bt_wareExtend, bt_record   the lottery, extension and record sheets
//       bt_share, bt_howto, bt_zukan        the share post, the how-to and encyclopedia scenes
//       bt_close            the hub's Close_Vekkel with no message
//     sheet_vekkelKuji      text_vk_main, bt_vk_ok (the draw), bt_vk_back
//     sheet_wareExtend      text_we_main, bt_we_ok (the payment), bt_we_back
//     sheet_Record          text_record (thirteen lines), bt_record_back
//
// The three other sheets wait out of view until their choice is pressed.
#pragma once

class MenusManager;
class VekkelConnectWindowManager;

class VekkelWindowLayout {
public:
    static constexpr const char* kTitle = "べっける工房";
    static constexpr const char* kSheetMain = "sheet_main";
    static constexpr const char* kSheetKuji = "sheet_vekkelKuji";
    static constexpr const char* kSheetExtend = "sheet_wareExtend";
    static constexpr const char* kSheetRecord = "sheet_Record";
    static constexpr const char* kKuji = "bt_kuji";
    static constexpr const char* kExtend = "bt_wareExtend";
    static constexpr const char* kRecord = "bt_record";
    static constexpr const char* kShare = "bt_share";
    static constexpr const char* kHowto = "bt_howto";
    static constexpr const char* kZukan = "bt_zukan";
    static constexpr const char* kClose = "bt_close";
    static constexpr const char* kKujiText = "text_vk_main";
    static constexpr const char* kKujiOk = "bt_vk_ok";
    static constexpr const char* kKujiBack = "bt_vk_back";
    static constexpr const char* kExtendText = "text_we_main";
    static constexpr const char* kExtendOk = "bt_we_ok";
    static constexpr const char* kExtendBack = "bt_we_back";
    static constexpr const char* kRecordText = "text_record";
    static constexpr const char* kRecordBack = "bt_record_back";

    // The window `name` under the hub, with its controls bound.
    static VekkelConnectWindowManager& Build(MenusManager& hub, const char* name);
};
