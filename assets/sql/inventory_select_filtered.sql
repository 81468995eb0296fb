SELECT key, title, issue, year, date, status, modified, remotestatus, bundlesize, documentpath, documenttitle
FROM Inventory
WHERE (@onlyLocal = 0 OR status IN ('downloaded', 'updated'))
    AND (@start IS NULL OR JULIANDAY(@start) <= date)
    AND (@end IS NULL OR JULIANDAY(@end) >= date)
ORDER BY date DESC;
