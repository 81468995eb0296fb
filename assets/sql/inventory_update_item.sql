UPDATE Inventory
SET title = @title,
    issue = @issue,
    year = @year,
    date = @date,
    status = @status,
    modified = @modified,
    remotestatus = @remotestatus,
    bundlesize = @bundlesize,
    documentpath = @documentpath,
    documenttitle = @documenttitle
WHERE key = @key;
