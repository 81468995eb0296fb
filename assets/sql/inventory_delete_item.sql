DELETE FROM Inventory WHERE key = @key;
DELETE FROM Pages WHERE inventorykey = @key;
