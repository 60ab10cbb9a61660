#include "platform/gtk/page_settings.h"

#include <algorithm>
#include <string_view>

namespace platform::gtk {

namespace {

// Engine features that have no switch of their own in the settings API, by their identifiers.
// These link relations open connections, or resolve names, for resources nobody has asked for
// yet, and the content policy does not govern them.
constexpr std::string_view kSpeculativeConnections[] = {
    "LinkDNSPrefetch", "LinkPreconnect", "LinkPreconnectEarlyHints",
    "LinkPrefetch",    "LinkPreload",    "MediaPreloading"};
// These start the media framework, which writes its registry into the user's cache folder.
constexpr std::string_view kMediaFramework[] = {
    "ManagedMediaSource", "MediaDevices",   "MediaRecorder", "MediaSession", "SpeechSynthesisAPI",
    "WebCodecsAudio",     "WebCodecsVideo", "WebCodecsAV1",  "WebCodecsHEVC"};

bool TurnedOff(std::string_view identifier) {
    return std::ranges::find(kSpeculativeConnections, identifier) !=
               std::end(kSpeculativeConnections) ||
           std::ranges::find(kMediaFramework, identifier) != std::end(kMediaFramework);
}

void TurnOffFeatures(WebKitSettings* settings) {
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize index = 0; index < webkit_feature_list_get_length(features); ++index) {
        WebKitFeature* feature = webkit_feature_list_get(features, index);
        if (TurnedOff(webkit_feature_get_identifier(feature))) {
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
        }
    }
    webkit_feature_list_unref(features);
}

}  // namespace

WebKitSettings* NewPageSettings() {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_default_charset(settings, "UTF-8");
    // The pages play nothing.
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_mediasource(settings, FALSE);
    webkit_settings_set_enable_media_capabilities(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    webkit_settings_set_enable_encrypted_media(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_webrtc(settings, FALSE);
    TurnOffFeatures(settings);
    return settings;
}

}  // namespace platform::gtk
