#pragma once

#include "sandbox/servers/GameSession.h"

// The files with which a client reaches the sandbox. None of the secrets in them guards anything.
namespace sandbox
{

inline constexpr const char* HIDDEN_COMMAND = "/abcdefghijklmnopqrstuvwxabcdefghijklmnopqrstuvwx"
                                              "abcdefghijklmnopqrstuvwxabcdefghijklmnopqrstuvwx";
inline constexpr const char* ARENA_PASSWORD = "arena-demo";

PacketCipher MakeCipher();

// These throw if a file cannot be written.
void WriteDeployment(const QString& path, const Cluster& cluster, std::uint16_t databasePort);
void WriteLocalization(const QString& folder, World& world);

} // namespace sandbox
