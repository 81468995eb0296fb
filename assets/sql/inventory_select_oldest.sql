SELECT key, title, issue, year, date, status, modified, remotestatus, bundlesize, documentpath, documenttitle
FROM Inventory
ORDER BY modified ASC
LIMIT 10;
