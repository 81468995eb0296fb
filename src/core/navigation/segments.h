/*
 * Holds the path segments in lower case and without blanks. ViewResolver stores a mapping under
 * the text as given, but looks it up by segments that NavigationState has put in lower case, so a
 * capital here would keep the screen from being found.
 */
#pragma once

/// The path segments, one for each screen.
namespace oblanto::segments {

inline constexpr const char* kInitial = "initial";
inline constexpr const char* kLogin = "login";
inline constexpr const char* kStart = "start";
inline constexpr const char* kSearch = "search";
inline constexpr const char* kInventory = "inventory";
inline constexpr const char* kInfo = "info";
inline constexpr const char* kNews = "news";
inline constexpr const char* kNewsDetails = "newsdetails";
inline constexpr const char* kReader = "reader";
inline constexpr const char* kThumbNavigation = "thumbnavigation";
inline constexpr const char* kPublicationSearch = "publicationsearch";

}  // namespace oblanto::segments
