SELECT key, title, issue, year, date, status, modified, remotestatus, bundlesize, documentpath, documenttitle
FROM Inventory
ORDER BY date DESC;
