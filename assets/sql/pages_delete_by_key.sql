DELETE FROM Pages WHERE inventorykey = @key;
