/*
 * Gathers the SQL texts as constant members that are filled while the one shared object is built.
 * The first call of `texts` therefore reads all of them, and later calls only hand out a
 * reference.
 */
#pragma once

#include <QString>

namespace oblanto {

/// The app's SQL texts. Each is the whole of the embedded file of its name in assets/sql.
struct SQL {
    [[nodiscard]] static const SQL& texts();

    // The argument is the file's name without folder and ending: "app_setup" is read from
    // ":/assets/sql/app_setup.sql". A new text needs both a member here and an embedded file of
    // that name.
    const QString APP_SETUP = load("app_setup");
    const QString APP_SETUP_ADDITIONS_0 = load("app_setup_additions_0");
    const QString INVENTORY_DELETE_ALL = load("inventory_delete_all");
    const QString INVENTORY_DELETE_ITEM = load("inventory_delete_item");
    const QString INVENTORY_DELETE_ROWS = load("inventory_delete_rows");
    const QString INVENTORY_INSERT_ITEM = load("inventory_insert_item");
    const QString INVENTORY_SELECT_ALL = load("inventory_select_all");
    const QString INVENTORY_SELECT_LATEST = load("inventory_select_latest");
    const QString INVENTORY_SELECT_OLDEST = load("inventory_select_oldest");
    const QString INVENTORY_SELECT_FILTERED = load("inventory_select_filtered");
    const QString INVENTORY_SELECT_ITEM_BY_KEY = load("inventory_select_item_by_key");
    const QString INVENTORY_UPDATE_ITEM = load("inventory_update_item");
    const QString PAGES_DELETE_ALL = load("pages_delete_all");
    const QString PAGES_DELETE_BY_KEY = load("pages_delete_by_key");
    const QString PAGES_DELETE_STALE = load("pages_delete_stale");
    const QString PAGES_INSERT_PAGE = load("pages_insert_page");
    const QString SEARCH_LOCAL_ITEMS = load("search_local_items");
    const QString SEARCH_PUBLICATION = load("search_publication");

private:
    [[nodiscard]] static QString load(const QString& name);
};

}  // namespace oblanto
