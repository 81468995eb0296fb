DELETE FROM Pages
WHERE inventorykey NOT IN (SELECT key FROM Inventory WHERE status IN ('downloaded', 'updated'));
