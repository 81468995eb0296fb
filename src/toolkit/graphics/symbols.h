/*
 * Names the artwork at compile time, so that a misspelt constant fails to build where a misspelt
 * string would not. Each constant only wraps a name; a picture comes into being when a
 * SymbolSprite is made from it. The name is also part of the key under which `Graphics` caches
 * bitmaps, so two different pictures must not share one. Entries are in alphabetical order,
 * ignoring case.
 */
#pragma once

#include "platform/display/symbol.h"

/// Every picture that the app carries; docs/artwork.md describes them. Show one through a picture resource,
/// or as it is with `std::make_shared<SymbolSprite>(symbols::AppBackgroundGraphic)`.
namespace oblanto::symbols {

inline constexpr Symbol AndroidLaunchGraphic{"android_launch_graphic"};
inline constexpr Symbol AppBackgroundGraphic{"app_background_graphic"};
inline constexpr Symbol AppBusyGraphic{"app_busy_graphic"};
inline constexpr Symbol AppOfflineGraphic{"app_offline_graphic"};
inline constexpr Symbol BoxBackgroundGraphic{"box_background_graphic"};
inline constexpr Symbol BoxBackgroundInfoViewGraphic{"box_background_info_view_graphic"};
inline constexpr Symbol ButtonAcceptGraphic{"button_accept_graphic"};
inline constexpr Symbol ButtonArchiveGraphic{"button_archive_graphic"};
inline constexpr Symbol ButtonBackGraphic{"button_back_graphic"};
inline constexpr Symbol ButtonCancelGraphic{"button_cancel_graphic"};
inline constexpr Symbol ButtonCloseGraphic{"button_close_graphic"};
inline constexpr Symbol ButtonContentGraphic{"button_content_graphic"};
inline constexpr Symbol ButtonDownloadGraphic{"button_download_graphic"};
inline constexpr Symbol ButtonFilterGraphic{"button_filter_graphic"};
inline constexpr Symbol ButtonHelpGraphic{"button_help_graphic"};
inline constexpr Symbol ButtonNewsGraphic{"button_news_graphic"};
inline constexpr Symbol ButtonOkGraphic{"button_ok_graphic"};
inline constexpr Symbol ButtonOpenBrowserGraphic{"button_open_browser_graphic"};
inline constexpr Symbol ButtonRejectGraphic{"button_reject_graphic"};
inline constexpr Symbol ButtonReloadGraphic{"button_reload_graphic"};
inline constexpr Symbol ButtonSearchGraphic{"button_search_graphic"};
inline constexpr Symbol ButtonSinglePageGraphic{"button_single_page_graphic"};
inline constexpr Symbol ButtonSpreadGraphic{"button_spread_graphic"};
inline constexpr Symbol ButtonTrashGraphic{"button_trash_graphic"};
// Off and on are two separate symbols, so code that shows the state has to swap one for the other.
inline constexpr Symbol CheckOffGraphic{"check_off_graphic"};
inline constexpr Symbol CheckOnGraphic{"check_on_graphic"};
// From here on some names lack the _graphic ending, so a string cannot be derived from the pattern
// of its neighbours.
inline constexpr Symbol CornerStatus{"corner_status"};
inline constexpr Symbol DeleteSymbol{"delete_symbol"};
inline constexpr Symbol InAppLogoGraphic{"in_app_logo_graphic"};
// Phone and tablet have a symbol each; nothing here chooses between them, so the caller must.
inline constexpr Symbol InfoViewContentPhone{"info_view_content_phone"};
inline constexpr Symbol InfoViewContentTablet{"info_view_content_tablet"};
// IOS counts as one word: the string is ios_launch_graphic, not i_o_s_launch_graphic.
inline constexpr Symbol IOSLaunchGraphic{"ios_launch_graphic"};
inline constexpr Symbol ModalOverlayGraphic{"modal_overlay_graphic"};
inline constexpr Symbol ReaderNavigationBackgroundGraphic{"reader_navigation_background_graphic"};
inline constexpr Symbol TextInputGraphic{"text_input_graphic"};
inline constexpr Symbol ThumbViewGraphic{"thumb_view_graphic"};
inline constexpr Symbol Turbine{"turbine"};
inline constexpr Symbol Txt{"txt"};

}  // namespace oblanto::symbols
