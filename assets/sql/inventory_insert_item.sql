INSERT INTO Inventory (
    key, title, issue, year, date, status, modified, remotestatus, bundlesize, documentpath, documenttitle
) VALUES (
    @key, @title, @issue, @year, @date, @status, @modified, @remotestatus, @bundlesize, @documentpath,
    @documenttitle
);
