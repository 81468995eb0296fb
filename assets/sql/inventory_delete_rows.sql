DELETE FROM Inventory;
