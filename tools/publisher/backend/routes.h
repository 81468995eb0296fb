#pragma once

/// The paths of docs/backend-protocol.md, in the form that the rules of an HttpsServer take.
namespace oblanto::publisher::route {

inline constexpr auto kPing = "info/ping";
inline constexpr auto kLogIn = "login/verify";
inline constexpr auto kSync = "sync/";  ///< Both kinds.
inline constexpr auto kFullSync = "sync/full";
inline constexpr auto kIncrementalSync = "sync/incremental";
inline constexpr auto kSearch = "search";
inline constexpr auto kNews = "news/list";
inline constexpr auto kBundle = "v5/services/publicationbundle.ashx";
inline constexpr auto kCovers = "paper/";  ///< Followed by "<key>/cal" or "<key>/cas".
inline constexpr auto kCollect = "collect";

}  // namespace oblanto::publisher::route
