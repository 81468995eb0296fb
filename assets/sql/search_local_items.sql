SELECT Inventory.key, title, issue, year, date AS publishDate, status, text AS previewText, pagenumber AS pageIndex
FROM Inventory
    JOIN Pages ON Inventory.key = Pages.inventorykey
WHERE Pages.text LIKE @query
LIMIT @take OFFSET @skip;
