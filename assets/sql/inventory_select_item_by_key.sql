SELECT key, title, issue, year, date, status, modified, remotestatus, bundlesize, documentpath, documenttitle
FROM Inventory
WHERE key = @key;
