/*
 * Hashes a script's bytes with SHA-256 through GLib and wraps the base64 of the 32-byte digest in
 * quotes after sha256-.
 */
#include "tools/script_hashes/hash_source.h"

#include <glib.h>

std::string HashSourceOf(const std::string& script) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(script.data()),
                      static_cast<gssize>(script.size()));
    guint8 digest[32];
    gsize length = sizeof digest;
    // length starts as the buffer size and comes back as the digest's size.
    g_checksum_get_digest(checksum, digest, &length);
    g_checksum_free(checksum);
    gchar* encoded = g_base64_encode(digest, length);
    const std::string source = std::string("'sha256-") + encoded + "'";
    g_free(encoded);
    return source;
}
