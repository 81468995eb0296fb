INSERT INTO Pages (inventorykey, file, pagenumber, text)
VALUES (@key, @file, @pageindex, @text);
