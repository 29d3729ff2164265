<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>阿贝数</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>阿贝数（色散）</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>环境光</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>应用于几何体背面</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>应用于几何体正面</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>轴向噪波</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>背向散射</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>背面基础颜色</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>背面线框颜色</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>基础颜色</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>基础透射</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>基础透射颜色</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>凹凸高度</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>凹凸缩放</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>凹凸度</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>清漆层折射率</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>清漆层粗糙度</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>裁剪地面以下的几何体</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>颜色 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>颜色 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>颜色密度</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>颜色噪波</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>轮廓线颜色</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>轮廓线角度</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>轮廓线宽度</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>轮廓线质量</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>轮廓线宽度以像素为单位</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在转换 Lumetra 几何体</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>漫反射</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>漫反射透射</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>色散采样</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>边缘度</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>环境阴影</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>菲涅耳</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>全局光照</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>光泽</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>光泽采样</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>间接光倍增</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>内部边缘轮廓线</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>内部剔除</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>外部折射率</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>层级</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>材质轮廓线</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>金属颜色</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>金属覆盖率</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>金属颗粒大小</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>金属颗粒大小</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>金属颗粒可见度</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>金属颗粒可见度</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>金属粗糙度</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>金属采样</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>调制</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>倍增</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>法线</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>法线贴图</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>法线贴图角度</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>法线贴图高度</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>法线贴图 U 偏移</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>法线贴图 V 偏移</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>法线贴图 U 平铺</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>法线贴图 V 平铺</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>法线贴图 U 环绕模式</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>法线贴图 V 环绕模式</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度模式</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>外轮廓线</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>反射率</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>外部折射率</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>年轮宽度</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>年轮噪波</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>粗糙度</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>透射粗糙度</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>X 粗糙度</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>X 粗糙度</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Y 粗糙度</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Y 粗糙度</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>阴影调制</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>阴影倍增</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>阴影颜色</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>绒光</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>镜面</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>镜面贴图角度</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>镜面颜色</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>镜面贴图 U 偏移</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>镜面贴图 V 偏移</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>镜面贴图 U 平铺</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>镜面贴图 V 平铺</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>镜面透射</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>镜面贴图 U 环绕模式</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>镜面贴图 V 环绕模式</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>镜面度</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>镜面贴图</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>次表面颜色</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>表面颜色</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>纹理角度</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>纹理颜色</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>纹理调制</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>纹理 U 偏移</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>纹理 V 偏移</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>纹理 U 平铺</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>纹理 V 平铺</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>纹理 U 环绕模式</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>纹理 V 环绕模式</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>物体坐标转换为 UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>透射</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>出射透射</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>使用颜色贴图 Alpha</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>使用漫反射贴图 Alpha</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>纹理脉络粗细</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>纹理脉络噪波</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>纹理脉络噪波缩放</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>在焦散中可见（实验性）</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>对相机可见</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>对视线可见</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>在反射中可见</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>在反射中可见</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>在阴影中可见</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>线框颜色</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>无法启动 Lumetra 4（是否已安装？）
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>初始化 Lumetra 4 失败</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>初始化 Lumetra 4 失败。zevrender 版本不兼容。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>无法打开文件“%1”
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 需要支持 SSE2 或更高指令集的 CPU。您无法在此计算机上运行 Lumetra 4。如有疑问，请联系 Orvane：%1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>初始化 Lumetra 4 API 失败
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>无法初始化 Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>读取输入文件“%1”失败。请联系 %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>写入 VR 输出到 %1 失败。各帧保留在 %2 中。</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>无法创建输出文件夹 %1。未渲染任何内容。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 已由先前的渲染生成：本次运行改为写入 %2。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 已由先前的渲染生成，且作业的名称无法给出可改写的空闲名称。未渲染任何内容。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>您必须选择编码视频、生成帧或两者兼有！%1 的动画既未勾选“视频输出”，也未勾选“帧输出”。没有渲染任何内容。</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>已在旁边保存通道：%1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>渲染图已保存到 %1（渲染区域 %2）</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>已将帧保存到 %1（渲染区域 %2）</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>影片已保存到 %1（渲染区域 %2）</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>本地服务器 %1 属于其他用户：不会向其发送任何内容。</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>为您的产品带来光彩</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>编辑颜色</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>添加颜色</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>请指定颜色名称</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>颜色名称已存在。
请指定其他名称。</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>颜色名称：</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>添加到组</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>组名称：</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>快速实时更新</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>图形效果</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>材质使用光泽度代替粗糙度。</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>关联重复部件的材质</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>遵循动画顺序</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>自动检测代理</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>启用代理身份验证</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>要显示的最低信息级别。</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>发生严重错误时显示日志窗口</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>实时链接</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>实时链接网络端口</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>历史记录缓冲区 %1 条</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>选择要制作动画的相机</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>添加相机</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>自由相机无法制作动画：请选择一个已存储的相机，或用“添加相机”添加一个，它从视图当前的位置开始。</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>选择要应用此动画的模型</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>每个动画移动一个模型、组或部件；转台会连同所有部件转动一个模型。每增加一个模型，请再添加一个动画。</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>选择要编辑的动画节点</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>平移 X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>平移 Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>平移 Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>原始局部</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>轴向：</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>旋转中心：</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>轴：</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>枢轴点</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>辅助对象：</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>动态枢轴点</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>运动缓动</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>自身</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>结束时间必须晚于开始时间 %1。</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>选择要添加到项目中的动画类型</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>相机动画：</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>模型/部件动画：</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>转台</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>转台 %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>平移 %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>旋转 %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>环绕</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>环绕 %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>变焦 %1</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>倾角</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>倾角 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>动画类型</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>动画向导</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>无法将动画“%1”添加到“%2”。</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>选择要制作动画的模型</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>选择要制作动画的相机</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>动画属性</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>数值超出范围。有效范围为 %1-%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>选择“注视”点</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>选择“焦点”</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>保持在地面以上</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>添加相机</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>添加视图集</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>移除视图集</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>位置和方向</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>视图方向</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距离（推拉）</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角（环绕）</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>倾角（仰角）</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>扭转</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>镜头设置</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>焦距（35 mm 等效）</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>视野（变焦）</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>对焦距离</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>二分线</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>三分线</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四分线</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>退出编辑模式</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未保存）</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>移除相机</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>视图集</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>添加相机 %1 失败</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>相机已存在</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>相机 %1 已存在。</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>相机名称不能为空。</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>设为当前</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>请为对象指定有效的名称。</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>相机已存在</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>相机 %1 已存在。</translation>
    </message>
</context>
<context>
    <name>LumCentralWidget</name>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Cannot enable stereoscopic rendering.
Please enable OpenGL quad buffering on your graphics card.</source>
        <translation>无法启用立体渲染。
请在显卡上启用 OpenGL 四缓冲。</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>没有 %1 的写入权限。请更改权限或选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>拾取颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>将颜色保存到库</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>开尔文</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>无法向只读组中添加新组。</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>添加新颜色组</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>组 %1 已存在。请选择其他名称。</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>移除组</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>确定要移除 %1 吗？</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>重命名组：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>导入颜色</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>颜色格式</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RGB (0-1)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>无法打开 %1 进行导入。</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>导入文件 %1 为空。</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>无效的 Lumetra 颜色库类型。</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>无效的 Lumetra 颜色库版本。</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>库中的颜色将在图像中进行伽马校正。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>搜索： </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>在所选组中查找感知上最接近的颜色</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>组 %1 为只读。</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>请选择颜色组。</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>请输入颜色名称</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>请指定有效的名称。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>重命名颜色：</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>颜色名称已存在。
请指定其他名称。</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>移除颜色</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>删除所选颜色？</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>导入颜色库</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>请选择要导入到的组。</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>无法将颜色库导入只读组：%1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>所有格式 (*.vcq *.csv);;Lumetra 颜色库 (*.vcq);;逗号分隔文件 (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>导出颜色库</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>无法导出此类型的颜色库。</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>请从列表中选择要导出的颜色。</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Lumetra 颜色库 (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>将所选颜色导出到文件失败：%1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>编辑颜色</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>添加颜色</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>无法加载色彩管理配置文件：%1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>已成功加载 ICC 配置文件：%1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>已成功创建感知意图下 RGB 字节的色彩配置转换。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>创建感知意图下 RGB 字节的色彩配置转换失败。</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>已成功创建感知意图下 RGB 浮点的色彩配置转换。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>创建感知意图下 RGB 浮点的色彩配置转换失败。</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>注意：仅接受 RGB 色彩配置文件。</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>对颜色对话框中的选择进行伽马校正</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>对颜色库进行伽马校正</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>启用色彩管理</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC 配置文件</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>配置文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>编辑文件夹</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>找不到该文件夹。</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>确定要移除该文件夹吗？</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>请选择一个文件夹作为默认文件夹。</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>只能有一个默认文件夹。</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Lumetra 免责声明</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>屏幕上显示的颜色可能与其色彩体系的印刷标准不一致。如需准确的颜色，请参阅这些标准。</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>显示器只能近似呈现注册的色样。软件和硬件均不对其差异负责。</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Grainor 纹理图案按原样提供，不对性能、适销性或特定用途的适用性作任何保证。使用这些图案的全部风险由用户承担，其提供方对由此产生的任何损失或损害概不负责。</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>滑块的范围以最后输入的值为中心，从零延伸到该值的两倍。</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>凹凸</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>镜面</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>纹理贴图类型</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>缓入</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>缓出</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>缓入/缓出</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>编辑文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>文件夹名称不能为空</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>选择枢轴点</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>请从树中选择一个元素</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>加载影棚灯光编辑器出错</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>加载影棚灯光编辑器时出错，请重新安装该编辑器</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>加载 HDR 编辑器出错</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>加载 HDR 编辑器时出错。请重新启动 Lumetra，看问题是否解决。如果问题仍然存在，请联系 Orvane。</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>地面阴影</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>地面反射</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>平整地面</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>调整亮度</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>地面网格</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>地面大小</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>照明环境</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>背景板图像</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>加载环境</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>重新加载环境</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>加载背景板</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>清除背景板</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>重新加载背景板</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>编辑或新建环境</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>环境：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>阴影颜色</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>打开环境</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>打开背景板</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>编辑 HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>正在导入第 %1 个文件，共 %2 个
%3 到 %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>无法覆盖 %1。
请检查权限。</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>共享文件夹</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>为所有文件夹指定位置</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>分别自定义每个文件夹</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>渲染图</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>材质模板</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>单击文件夹按钮可添加共享文件夹，或更改某类资源的文件夹位置。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>文件夹更改</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>对文件夹首选项的更改在重新启动 Lumetra 后才会生效。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>是否立即重新启动？</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>创建新文件夹失败：%1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>渲染缩略图</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>渲染高质量缩略图</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>添加文件夹到 %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>添加文件夹失败
%1
到
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>无法从 %1 重命名为 %2。</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>将文件夹重命名为 %1 失败。
请选择其他名称</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>从磁盘中删除文件夹 %1？</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>删除文件夹 %1 失败。
请检查权限。</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>调整宽高比以匹配背景板</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>每次截图时询问保存位置</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>每次截图时保存一个相机</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>启用序列化保存以备份版本。每次保存都会生成一个新版本。</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>使用的核心数</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>在此时间后暂停实时渲染：</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>材质环境图像</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>备份版本</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>备份历史深度</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>全部核心</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>环境图像</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Lumetra 快捷键</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>翻滚</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>鼠标左键拖动</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>鼠标中键拖动</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>推拉</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>滚动鼠标滚轮</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>焦距变焦</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + 鼠标滚轮</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + 鼠标右键拖动</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>拾取枢轴点</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>下一个相机</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>大幅调整亮度</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>上/下方向键</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>微调亮度</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>左/右方向键</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>旋转环境</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>重置环境位置</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>背景模式：环境</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>背景模式：颜色</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>背景模式：背景板图像</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>平整地面</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>显示光源</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>导入模型</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>打开环境</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>打开背景板</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>切换项目菜单</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>切换库</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>切换工具栏</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Toggle Hotkey List</source>
        <translation>切换快捷键列表</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>切换平视显示</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>切换演示模式</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>显示下一个模型集</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>框选</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>编辑材质</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>双击鼠标左键</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>选择材质</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>应用所选材质</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>应用材质副本</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>性能模式</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>切换暂停</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>切换自阴影</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>切换全局光照</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>切换播放</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>切换时间轴</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>LumImageCompareDialog</name>
    <message>
        <source>Old</source>
        <translation>旧</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>对所有项目执行此操作</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>比较这两个项目</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>无可用预览..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>大小：%1 字节</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>尺寸：%1x%2 像素</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>无法将以下文件移动到 %1：
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>请检查文件夹和文件的写入权限。</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>导出到文件夹</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>已将以下文件复制到文件夹 %1：
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>选择要导入的文件</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>根文件夹</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>未指定根文件夹？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>正在重新加载第 %1 张图像，共 %2 张</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>无法保存图像缓存文件：%1。重新启动 Lumetra 后，库的重新加载会变慢。</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>大小：%1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Lumetra 导入</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>打开文件
关闭当前场景，并按原始保存状态打开该 zsn。</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>导入文件
将该 zsn 导入当前场景。可通过下方设置自定义导入。</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Lumetra ZSN 导入</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>添加到场景</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>新几何体</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>更新几何体</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>几何体居中</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>对齐到地面</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>与上次导入比例相同</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation>向上方向</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>调整相机以注视几何体</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>调整环境以适合几何体</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>导入相机</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>环境和相机</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>保留材质</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>保留各个部件</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>着色器</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>按图层区分材质</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>使用材质模板</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>分组依据</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>计算法线</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何体</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>细分质量</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>精确细分</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>隐藏设置(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>显示设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>几何体单位：</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>向上轴：%1（显示设置，向上方向）</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>取消导入</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>取消导入</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>确定要取消导入吗？</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>继续导入</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>最亮</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>较亮</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>较暗</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>最暗</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>对象高亮</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>在较慢的系统上请禁用此功能</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>使用 CPU 绘制选择轮廓</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>如果对象高亮在您的 GPU 上不稳定，请启用此项。</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Lumetra 2 风格的材质粘贴/关联</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>将相机移动纳入撤销记录</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>反转相机距离滚动方向</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>在实时视图中启用子菜单</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>在材质编辑选项卡中显示项目材质视图</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>实验性功能</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>限制为主轴</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>反转轴</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>3Dconnexion 设置</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>3D 鼠标灵敏度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>背景亮度</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>语言更改</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>请重新启动 Lumetra 以切换语言。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>对首选项的更改在重新启动 Lumetra 后才会生效。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>是否立即重新启动？</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>搜索： </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>正在更新库</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>文件夹 %1 为只读。
请选择其他可写文件夹。</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>请从图标列表中选择一个或多个要导出的项目。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>无法删除文件。</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>无法删除文件。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>请检查删除文件的权限。</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>重命名材质</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>重命名图像</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>输入新名称：</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>材质已存在。
请选择其他名称</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>无法从 %1 重命名为 %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>按 A-Z 排序</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>按 Z-A 排序</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>渲染缩略图</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>渲染高质量缩略图</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>重新加载缩略图</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>使用环境</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>在查看器中打开</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>渲染图</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Lumetra 库</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>瓦特</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>致命</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Lumetra 日志窗口</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>日志条目将按重要性着色：
警告消息为黄色，严重消息为红色，
致命消息为黑色。</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>发生严重错误时显示此窗口</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>将日志保存到文件</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>无法将日志写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>隐藏文字</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>渲染(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>版本管理器...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>导出为 OBJ(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>打开场景包...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>保存场景包...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>添加地面</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>清除几何体</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>设置模型单位</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>保存截图</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>暂停实时渲染</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>性能模式</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>下一个模型集</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>显示所有模型集</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>日志...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>显示坐标图例</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>平视显示</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>选择轮廓</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>显示光源</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Enable Docking</source>
        <translation>启用停靠</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>停靠窗口</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>快捷键一览...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>在线手册</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>网络研讨会</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>小窍门</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>实时链接</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>立体设置</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>确定要清除几何体吗？</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>模型单位</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>警告：此项用于调整模型的单位，不会改变模型的大小。</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>打开环境</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>打开背景板</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>显示法线</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>所有格式</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>背景板文件夹</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>纹理文件夹</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>环境文件夹</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>场景文件夹</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>材质文件夹</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>动画文件夹</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>颜色文件夹</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>材质模板文件夹</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>无效文件夹</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 无效。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Lumetra 错误</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra 未正确设置。
请重新安装。</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>是否保存对当前场景的更改？</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>已启用网络实时渲染</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>实时网络</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>材质模板</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>实时设置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>退出 Lumetra？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>确定要退出 Lumetra 吗？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>无法从 %1 读取数据</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>版本不受支持。需要更新版本的 Lumetra 才能打开 %1</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 不是有效的 ZSN 文件。</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>打开 %1 时发生未知错误</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>版本不受支持。需要更新版本的 Lumetra 才能打开此文件。</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>这不是有效的 ZSN 文件。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>上次修改时间：%1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Lumetra 场景包</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>保存场景包</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>无法写入 %1。
请检查该文件夹的权限和可用空间。</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>是否继续保存场景包？</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>找不到以下文件：</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>以下文件同名，从场景包中只会打开其中第一个：</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>正在压缩为场景包 %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>打开场景包</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>无法将 %1 作为场景包读取。</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 中没有场景。</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>将文件复制到内容文件夹，还是保留在单个文件夹中？</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>“复制文件”会将场景放入“场景”文件夹，将环境图像放入“环境”库，将其他所有图片（包括背景板）放入“纹理”库。</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>将文件保留在单个文件夹中</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>正在从场景包 %1 中提取文件</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>提取 %1 失败。
场景包可能已损坏。
正在尝试继续..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>无法将 %1 复制到 %2！</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>无法将 %1 移动到 %2。</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>将 ZSN 文件另存为</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>ZSN 文件 (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>没有可用的版本。</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>无法还原 %1。文件未更改。</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>导出为 OBJ 文件</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>截图文件名</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>无法保存截图。请尝试将截图格式改为 PNG。</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>无法将截图写入磁盘。
请检查文件夹 %1 的写入权限。</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>截图已保存到 %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>场景包已保存到 %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>撤销（导入无法撤销）</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>撤销（添加的地面无法撤销）</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>撤销 - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>%1 的部分图片不在场景指定的位置:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>只有在首选项的“常规”页中勾选“备份版本”时才会保留备份。每个备份以场景的修订号编号，每次保存都会使修订号加一，备份关闭时也是如此。</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>颜色纹理是金属下方的哑光颜色：它只在镜面颜色留出的余地内显示，镜面为 0.9 时只有十分之一。要在金属本身上显示图案，请放入镜面槽。</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>面纱在零件正对视图的地方最薄，因此颜色纹理主要沿零件的轮廓显示。</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>请选择要编辑的材质。</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>双击材质即可编辑它。</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>保存到库</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>保存材质名称</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>无法保存材质名称：%1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>镜面</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>凹凸</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>打开纹理</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>重新加载纹理 %1 失败</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>各向异性</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>电介质</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>漫反射</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>自发光</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>宝石</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>皮革</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>金属漆</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>油漆</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>塑料</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>实心玻璃</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>薄膜</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>天鹅绒</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>特殊材质</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>剖切</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>线框</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>X 光</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>光源材质</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>点光源漫反射</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>点光源 IES 配置文件</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>面光源漫反射</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Ombrel 油漆</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Grainor 塑料</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>找不到纹理 %1</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>请单击使用正在编辑的材质的部件</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>标签已缩小，以适合其所在的面</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>平面 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>平面 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>平面 Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>UV 坐标</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>盒体贴图</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>柱面</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>法线投影</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>未
加载
标签</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>在层级中上移标签</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>在层级中下移标签</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>创建标签副本</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>加载标签</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>刷新标签</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>重新加载图像 %1 失败</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>X 偏移</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Y 偏移</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>标签属性</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>镜面</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>加载标签</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>加载 %1 失败</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>尚未放置：此标签在放置到部件上之前不会显示。请单击此标记或按“位置”，然后在视图中单击该部件。</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Lumetra 材质刷新</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>正在扫描材质更新</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>正在更新第 %1 个材质，共 %2 个</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>发现不兼容的材质文件，请使用库的导入选项将这些文件转换为 Lumetra %1 格式。</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>以后不再显示此消息</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>无法将以下文件移动到 %1：
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>请检查文件夹和文件的写入权限。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>克隆材质失败。</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>文件夹 %1 为只读。</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>无法写入以下材质文件：
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>读取文件失败：%1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>这不是有效的材质文件：
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 中不包含任何材质定义。</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>在 %1 中新建文件夹失败。
请检查写入权限。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>无法打开 %1 进行写入</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>导出 Lumetra 材质</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Lumetra 材质包 (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>无法创建配置文件 %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>正在导出项目..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>材质：%1，纹理：%2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>找不到纹理：%1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>以下文件同名，每组只能从包中导入一个：
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>无法写入包 %1。</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>导入 Lumetra 材质</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>所有文件 (*.vmq *.mtl);;Lumetra 材质包 (*.vmq);;Lumetra 2 材质 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在导入 %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>在材质包中找不到 Configuration.xml。正在中止！</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>导入 Lumetra 材质包</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>正在导入 Lumetra 材质包</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>正在导入项目..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>无效的材质包。正在中止！</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>重命名文件 %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>无法将 %1 复制到 %2！</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>以下文件在包中列出，但无法从包中取出：
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>程序纹理</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>纹理贴图</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>花岗岩</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>皮革</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>大理石</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>噪波（纹理）</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>噪波（分形）</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木材</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>映射工具</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>纹理类型：</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>重新加载纹理</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>加载新纹理</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>删除纹理</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度模式</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>平面 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>平面 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>平面 Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>UV 坐标</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>盒体贴图</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>柱面</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>MatCap</source>
        <translation>MatCap</translation>
    </message>
    <message>
        <source>MatCap + VCol</source>
        <translation>MatCap + VCol</translation>
    </message>
    <message>
        <source>MatCap * Tex</source>
        <translation>MatCap * Tex</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>X 偏移</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Y 偏移</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>凹凸高度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法线贴图</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>颜色微调器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>IES 文件</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Lumetra 材质模板</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>添加模板 - 自动</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>添加模板 - 手动</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>应用到场景</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>应用到所选</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>从库中拖放材质以设置新材质</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>材质模板</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>无法保存材质模板 %1。</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>源类型：</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>创建 %1 材质模板失败。
请设置材质模板文件夹。</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>创建 %1 材质模板失败。
请检查 %2 的写入权限。</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>创建材质模板副本</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>无法创建当前材质模板的副本。
请检查材质模板所在文件夹的权限。</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>原始材质</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新材质</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>删除所选条目？</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>确定要删除 %1 吗</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>无法删除只读材质模板。</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>无法删除 %1 的所有文件。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>重命名材质模板</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>将材质模板从 %1 重命名为 %2 失败。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>导入材质模板</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>模板已存在。</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>是否重命名或覆盖现有模板？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>重命名模板</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>请重命名该材质模板</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>导出材质模板</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>请选择要导出的材质模板。</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>导出材质模板</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>写入材质模板包 %1 失败。</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 中不包含有效的材质模板</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>加载模板文件出错：%1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>请在首选项中为材质模板设置有效的文件夹。</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>无法在材质模板文件夹中新建文件夹。
请检查 %1 的写入权限。</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>写入 %1 失败。
请检查权限。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新材质</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除条目</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>场景信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>请输入有效的名称。</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>文件 %1 已存在。请使用其他名称。</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>无法将文件 %1 重命名为 %2。
请检查权限。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>部件：</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形：</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>对齐到地面</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>局部</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>轴：</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>按住 Shift 并用鼠标左键拖动，以 15 度为增量旋转</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>最多 %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>材质：</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>圆角边缘 / 实验性</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>最小边缘角度</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>编辑材质</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>关联材质</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>取消关联材质</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>添加新渲染图层</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>从渲染图层中移除</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>重命名渲染图层</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>渲染图层</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>添加新模型集</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>从模型集中移除</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>重命名模型集</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>源文件：%1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>关联使用材质 %1 的对象</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>请为对象指定有效的名称。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>图层 %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>添加渲染图层</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>渲染图层名称</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>渲染图层 %1 已存在。请选择其他名称。</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>添加模型集</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>模型集名称</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ombrel 颜色微调器</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>近镜面</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>侧面</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>提供设置对话框</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>编辑 HDR 图像</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>添加高光</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>向程序菜单添加菜单项</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>向库窗口“渲染图”选项卡中项目的上下文菜单添加菜单项</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>提供相机操作代理</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>通过 URI 导入模型</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>在场景保存后执行操作</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>在场景包保存后执行操作</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>自动加载</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>带有窗口</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>绑定到场景</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>通用插件</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>环境插件</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>数据集成插件</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>相机输入设备插件</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>未指定</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>版本不匹配。无法加载插件 %1。</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 将在下次启动 Lumetra 时启用。</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 将在下次启动 Lumetra 时禁用。</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>无法将插件复制到插件目录！(%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>无法创建插件目录！</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>无法创建 32 位插件目录！</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>无法创建 64 位插件目录！</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>未安装任何插件。</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>未加载</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>保存视频</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>渲染器未给出第 %1 帧的图像。</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>正在计算剩余时间</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>剩余 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>正在生成影片文件</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>无法将帧写入 %1。</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>无法启动影片编码器 %1。</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>影片编码器耗时超过 %1 秒。</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>影片编码器失败：</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>实时网络会话期间无法预览。</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>无法生成预览：没有渲染器或文件夹。</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>正在渲染预览帧</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>视频保存到</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>没有可保存的影片。</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>无法将影片保存为 %1。</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>确定要关闭预览窗口而不保存动画吗？</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>正在渲染材质球</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>重命名材质</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>保存材质名称</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>无法保存材质名称：%1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>编辑材质</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>复制材质</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>渲染所选缩略图</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>渲染所有缩略图</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>关联材质</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>选择使用此材质的部件</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>保存到库</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>场景树</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>材质编辑</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>环境和背景</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>单个压缩文件大小：%1
所有文件的预计输出大小：%2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>图像质量预览</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Lumetra 网络队列连接</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>连接 Lumetra 网络队列失败。
请检查队列是否已安装并正在运行。</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>正在连接 Lumetra 网络队列</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>正在向 Lumetra 网络队列发送作业</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>正在验证 Lumetra 队列连接</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>无法向 Lumetra 网络队列发送作业。
请检查队列是否已连接到网络主控端。</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>无法连接 Lumetra 网络队列。
请检查队列是否已连接到网络主控端。
并检查队列版本是否高于 %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>向 Lumetra 网络队列发送作业失败。
请检查队列是否已安装并正在运行。</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>无法连接 Lumetra 网络队列。
正在尝试启动队列并重新连接。</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>重新尝试连接 Lumetra 网络队列</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>已与 Lumetra 网络队列断开连接</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>未能在 30 秒超时时间内完成。</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>管理实时网络渲染集群</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>新建集群</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>移除集群</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>保存集群</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>集群：</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>输入集群名称</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>集群名称：</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>集群名称错误</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>未输入集群名称</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>输入了非法字符，请勿使用以下字符：%1 以及空白字符</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>集群已存在，请输入唯一的名称</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>选择集群</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>未选择任何集群。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>单击以选择相机的“注视”点</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>单击以选择景深焦点</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>单击以放置标签</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>单击以放置纹理</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+单击添加高光，单击并拖动以定位</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>单击并拖动以定位漫反射高光。（Ctrl+单击新建）</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>单击以选择辅助对象</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>删除所选对象</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>删除部件</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>编辑材质</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>选择材质</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>取消关联材质</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>将材质添加到库</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>选择使用此材质的部件</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>应用所选材质</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>应用材质副本</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>移动部件</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>移动模型</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>移动所选对象</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>隐藏所选对象</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>隐藏部件</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>在场景树中显示部件</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>仅显示</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>撤销隐藏部件</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>显示所有部件</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注视</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>注视对象中心</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>居中并适配对象</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>关联导入</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>同步帧</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>自动负载均衡</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>显示区域</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>负载均衡</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>实时网络诊断</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心数</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>帧号</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Y 起点</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Y 终点</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS：%1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>启用诊断</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>实时网络渲染</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>网络集群：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>选择集群</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>请选择集群</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>正在生成场景</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>正在向渲染节点发送作业</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>启动实时网络失败</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>实时网络渲染正在加载场景</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>发生错误：%1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>未返回任何集群，请确保已在队列中配置集群</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1（%n 个核心）</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>实时网络渲染节点正在连接</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>无法在端口 %1 上监听</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>实时会话正在运行</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止会话</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>实时网络会话已结束</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>已与队列断开连接</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>无法连接网络队列。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>设置环境</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>设置背景板</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>LumetraVR 预览</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS：</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形：</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>焦距：</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>包含 Alpha（透明度）</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>视频输出</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>帧输出</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>整个时长</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作区域</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>帧范围</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Quicktime (MPEG4)</source>
        <translation>Quicktime (MPEG4)</translation>
    </message>
    <message>
        <source>Quicktime</source>
        <translation>Quicktime</translation>
    </message>
    <message>
        <source>AVI (MPEG4)</source>
        <translation>AVI (MPEG4)</translation>
    </message>
    <message>
        <source>AVI (uncompressed)</source>
        <translation>AVI（未压缩）</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash Video</translation>
    </message>
</context>
<context>
    <name>LumRenderContext</name>
    <message>
        <source>Lumetra Startup Error</source>
        <translation>Lumetra 启动错误</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>无法初始化 Lumetra。
启动文件 startup.zsn 缺失或无法读取。
请重新安装 Lumetra 以解决此问题。</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>无法启动 Lumetra（是否已安装？）</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>初始化 Lumetra 失败</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>初始化 Lumetra 失败。渲染版本不兼容。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 需要支持 SSE2 或更高指令集的 CPU。您无法在此计算机上运行 Lumetra。如有疑问，请联系 Orvane：%1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>初始化 Lumetra API 失败</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 已损坏，包含无效数据。将改为加载空白场景。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>版本不受支持。需要更新版本的 Lumetra 才能打开此文件。</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>无法初始化 Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>场景的输出文件夹 %1 在此计算机上不存在：改为提供 %2。</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>找不到纹理 %1</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>找不到纹理 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>找不到背景板 %1</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>找不到背景板 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>找不到环境图像 %1</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>找不到环境图像 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>找不到标签图片 %1</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>找不到标签图片 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>找不到凹凸贴图 %1</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>找不到凹凸贴图 %1：改用同名的 %2。</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>渲染选项</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>渲染通道</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>网络队列已离线</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>最长时间质量设置不能用于网络渲染。
请选择其他质量模式。</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>处理队列(&amp;P)</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>更改质量设置</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>网络渲染不支持最长时间质量设置。
请先在“质量”选项卡中更改，再使用“发送到网络”渲染模式。</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>后台渲染</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>添加到队列</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>发送到网络</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>无法创建输出文件夹 %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 已存在。
是否覆盖？</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>编码影片时，帧不能使用 EXR 或 TIFF 32 格式！</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>您必须选择编码视频、生成帧或两者兼有！</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>请为 LumetraVR 指定名称。</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>LumetraVR 名称“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>水平角度之差大于 360.0 度。</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>垂直角度之差大于 360.0 度。</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>输出文件夹不存在。</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>是否在“%1”创建输出文件夹？</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>无法创建输出文件夹。</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>无法创建影片输出文件夹：%1！</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>影片已保存到 %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>渲染图已保存到 %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>渲染在第一个像素之前已停止：未保存任何图像。</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>更新队列失败。
请确保具有以下位置的写入权限：
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>添加到队列失败</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>已添加到队列</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>正在后台渲染。视图保持暂停：按 Shift+P 继续。</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>已将帧保存到 %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>已将 LumetraVR 查看器保存到 %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>网络渲染图已保存到 %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>网络队列结果已保存到：%1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>网络任务 %1 失败：%2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>网络任务 %1 失败：%2。之前渲染的帧位于 %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>包含 Alpha（透明度）</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>图像输出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>打印尺寸</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 分辨率 %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>静帧图像</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>渲染模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>后台</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>添加到队列</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>发送到网络</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>场景中没有动画。请通过动画向导或场景树的右键菜单指定动画</translation>
    </message>
</context>
<context>
    <name>LumRenderMovieDialog</name>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Encoding video file..</source>
        <translation>正在编码视频文件..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>无法创建动画视频文件！编码器崩溃。</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>无法创建动画视频文件！错误代码 %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>无法启动视频编码器 %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>打开网络队列</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>设置网络队列位置</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>网络渲染</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>状态：未找到</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>状态：已连接</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>状态：已安装</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>查找 Lumetra 网络队列</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>文件名错误</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>请选择网络渲染队列应用程序。</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>深度通道</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>几何法线通道</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>ID 色彩通道</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>渲染图层</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>渲染通道会写在静帧旁边，以及保留帧的动画的每一帧旁边。未勾选“帧输出”的影片不会生成渲染通道。</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>每帧</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>光线反弹</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>全局光照</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>焦散</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>像素模糊</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>锐利阴影</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>更锐利的纹理过滤</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>全局光照缓存</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>最长时间</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>最大采样</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>高级控制</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>每帧采样</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>渲染队列</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>停止处理渲染队列</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>已完成的任务：%v / %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>添加作业</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>发送到网络</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>删除作业</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>模式不兼容</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>作业“%1”为最长时间模式，只能在本地渲染，因此无法发送到网络渲染。</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>添加到队列失败</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>更新队列失败。
请确保具有以下位置的写入权限：
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>读取队列出错</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>读取队列文件失败。
队列将被重置。</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>重置队列出错</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>重置队列失败。
请手动删除文件 %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>上次修改时间：%1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>删除作业？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>确定要删除所选作业吗？</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>删除文件失败。
请确保具有以下位置的写入权限：
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>队列作业 %1 失败，仍保留在队列中</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>队列结果已保存到：%1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>队列 VR FTP 部署成功</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>队列 VR FTP 部署失败</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>无法为队列作业 %2 启动 %1</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>取消渲染队列</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>是否取消处理渲染队列？</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>渲染队列已完成。已保存的结果：%1 / %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>队列结果已保存到：%1（渲染区域 %2）</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>渲染队列已完成。已保存的结果：%1 / %2。仅渲染了渲染区域：%3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>区域渲染</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>区域位置：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>未选择中心：所有模型围绕视图所注视的点旋转。</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>旋转控制</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>平滑度控制</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>动画帧</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>时间范围：</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>整个时长</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作区域</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>循环动画</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平帧数</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直帧数</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>要渲染的图像数量</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度增量</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度增量</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>最终帧率</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 输出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Alpha channel</source>
        <translation>Alpha 通道</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>图像质量</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>创建 iBooks 小组件</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>创建用于 iBooks Author 的 iBooks 小组件</translation>
    </message>
    <message>
        <source>iPad Retina</source>
        <translation>iPad Retina</translation>
    </message>
    <message>
        <source>iPad &amp; iPad Mini</source>
        <translation>iPad &amp; iPad Mini</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>随浏览器宽度缩小</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>浏览器宽度过小时，缩小 VR 以适应。</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>添加可调整大小的界面按钮</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>添加播放界面按钮</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>允许双击进入全屏模式</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>显示加载画面</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大图像尺寸：80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Div 名称</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>旋转阻尼</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>鼠标灵敏度</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>允许的最大放大百分比</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>FTP 部署</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>远程根目录</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>匿名登录</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>部署前确认</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>渲染完 VR 后确认部署。</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>生成可嵌入的 HTML 代码</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>在 ZSN 文件中嵌入 FTP 设置</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>嵌入设置后，不同的 ZSN 文件可以使用各自的设置。</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>选择加载图标</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>图像 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>预览失败</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>渲染预览图像失败。</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>请先创建动画再使用此选项。</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>嵌入设置</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>FTP 设置将存储在场景文件中，任何打开该文件的人都能读取。
这样可以方便地为每个模型保留一套单独的部署设置。</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>设置无效</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>请填写正确的主机、用户名和密码，然后重试。</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 适用于 %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>水平起始角度</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>水平结束角度</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>垂直起始角度</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>垂直结束角度</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>静态图像和动画共用此尺寸；VR 组有自己的尺寸。</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>版本管理器</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>版本列表</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>预览版本</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>删除旧版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>还原到所选版本</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>请选择要还原到的版本。</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>删除所有旧版本，只保留最新版本？</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>光泽度</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>选择颜色组</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>请选择颜色组。</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>请为颜色命名。</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>请选择颜色组：</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>颜色名称：</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>LumSceneModel</name>
    <message>
        <source>mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在转换 Lumetra 几何体</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>自由相机</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>选择部件</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>按部件名称过滤</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>按材质名称过滤</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>添加相机</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>添加转台</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>添加平移</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>添加旋转</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>添加子组</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>粘贴动画</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>粘贴关联动画</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>编辑材质</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>复制材质</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>粘贴材质</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>关联材质</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>取消关联材质</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>更改材质类型</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>显示所有部件</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>仅显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注视</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>添加到组</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>设为当前相机</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>添加环绕</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>添加倾角</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>添加变焦</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>退出相机编辑</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>编辑相机</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>复制动画</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>取消关联动画</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>变焦 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>将动画粘贴到节点失败。</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>选择材质类型</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>移除部件？</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>移除部件？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>确定要删除这些部件吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>确定要删除该部件吗？</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>删除动画？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>确定要删除该动画吗？</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>删除相机？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>确定要删除该相机吗？</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>删除所选项</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>确定要删除所选节点吗？</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>输入新组名称</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>转台 %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>平移 %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>旋转 %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR 对象 %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR 相机 %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>环绕 %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>倾角 %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>LumetraVR 对象</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>LumetraVR 相机</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>解锁相机</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>锁定相机</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>过滤：</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>将模板应用到所选对象</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>选择要应用材质模板的模型或部件</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>更改场景层级</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>您即将更改场景层级。
这会使更新几何体和实时链接失效。
是否继续？</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>无法重命名“%1”。</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>光线反弹</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>间接反弹</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>阴影质量</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>泛光强度</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>泛光半径</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>暗角强度</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>锁定分辨率</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>自阴影</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>全局光照</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>地面照明</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>聚焦焦散</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>调整</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 以状态 %2 结束。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>在此计算机上找不到显示网页的程序。请在网页浏览器中手动打开该页面。</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>在此计算机上找不到显示文件夹的程序。</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>在此计算机上找不到打开此类文件的程序。</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>此计算机的网页浏览器无法显示该页面。请在网页浏览器中手动打开该页面。</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>此计算机上显示文件夹的程序无法显示该文件夹。</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>此计算机上打开此类文件的程序无法打开它。</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>立体渲染</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Lumetra 立体设置</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>眼距</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>启用立体模式</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>重新启动 Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>请重新启动 Lumetra 以启用立体渲染。</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>色温</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>未
加载
纹理</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>加载新纹理</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>删除纹理</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>重新加载纹理</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>与颜色混合：</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>显示纹理</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>纹理：</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>映射工具</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>“%1”不是时间：请按 分.秒.毫秒 输入，例如 01.30.500，分和秒最大为 59。</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>根时间轴</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>开始：%1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>结束：%1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>时长：%1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>时间轴设置</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>每帧最长秒数</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>每帧最大采样</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>时间轴单位</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>预览设置</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>请输入 1 到 120 之间的帧率。</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>您选择的帧率高于 60。
确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>添加到文件夹</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>添加子文件夹</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>名称将改为“%1”，因为不允许使用竖线、正斜杠和反斜杠。</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>是否接受此名称？</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>名称更改</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>创建或添加到文件夹</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>输入文件夹名称：</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>输入新文件夹名称：</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>已存在同名文件夹。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>第 %1 帧</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>开始：%1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>结束：%1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开头</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结尾</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>时间轴设置</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>动画向导</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>动画预览</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>未应用任何动画。
请创建或激活动画以使用此功能。</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>移动工具</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>对齐到地面</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>更改设置</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>新环境</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>新背景板</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>更改相机</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>删除节点</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>恢复节点</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>隐藏节点</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>显示节点</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>更改材质</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>指定材质</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>关联材质</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>移动模型</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>移动部件</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>移动所选对象</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>对齐到地面</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>移动动画</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>拉伸动画</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>添加到文件夹</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>添加子文件夹</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>排列动画</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>复制动画</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>镜像动画</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>更改渲染图层</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>环境变换</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>添加动画</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>粘贴动画</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>更改动画</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>重新组织场景树</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>是否立即部署到 FTP？</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>iframe 标签</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>使用以下 iframe HTML 标签将 VR 渲染嵌入您的网站。可以修改 iframe 的值，以更正 VR 的源位置或调整宽度和高度。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>正在测试 FTP 设置</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>VR FTP 部署</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>在 %1 找不到数据目录！

正在中止部署..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>正在创建索引..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>正在进行索引后处理..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>设置有效且可用！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>已通过身份验证..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>正在验证身份..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>正在连接服务器..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>开始传输..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>设置无效..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

正在中止部署..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>已传输 %1/%2 个文件
%3/%4 @ %7/s
已用 %5，预计剩余 %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>传输完成，用时 %1（共 %2）</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>FTP 设置中包含换行符</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>文件名 %1 中包含换行符</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>iBooks 小组件用法</translation>
    </message>
    <message>
        <source>The iBooks widget has been created. Find it here:
%1

To use it, open iBooks Author and create a new book. Find your file and drag
it to the book. Another approach is to click menu &quot;Insert&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. This creates a widget on the current page. Show the Inspector
(click menu &quot;View&quot; -&gt; &quot;Show Inspector&quot;), select &quot;Widget inspector&quot; and
choose the widget.

Viewing on an iPad can be done by clicking the &quot;Preview&quot; button while an
iPad is connected to the computer. Another way is to export the iBook to a
file and transfer it using iTunes.</source>
        <translation>iBooks 小组件已创建，位置如下：
%1

要使用它，请打开 iBooks Author 并新建一本书。找到该文件并将其
拖到书中。也可以单击菜单“Insert”-&gt;“Widget”
-&gt;“HTML”，在当前页面上创建一个小组件。显示检查器
（单击菜单“View”-&gt;“Show Inspector”），选择“Widget inspector”，然后
选择该小组件。

要在 iPad 上查看，可在 iPad 连接到计算机时单击
“Preview”按钮。也可以将 iBook 导出为
文件，然后通过 iTunes 传输。</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>下次不再显示此消息</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>所有模型绕环境的竖直轴转动。</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>所有模型绕其共同中心一起转动。</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>所有模型绕下方所选部件一起转动。</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>渲染选项</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>选择用作 LumetraVR 中心的对象。</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>LumetraVR 向导</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>立即渲染</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>请指定名称。</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>循环动画</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>整个时长</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作区域</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>时间范围：</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>最终帧率：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>LumetraVR 动画</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距离（推拉）</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角（环绕）</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>倾角（仰角）</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>二分线</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>三分线</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四分线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>选择 LumetraVR 初始视图</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>平滑度控制</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平帧数</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直帧数</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>要渲染的图像数量</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度增量</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度增量</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>设置 LumetraVR 平滑度</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>相机的倾角不在所选的垂直角度区间内。</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>倾角为 %1，但垂直角度区间为 %2 到 %3。
是否继续？</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>相机的方位角不在所选的水平角度区间内。</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>方位角为 %1，但水平角度区间为 %2 到 %3。
是否继续？</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>选择 LumetraVR 旋转中心</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>“立即渲染”在本程序的渲染窗口中渲染这组图像。若要在后台渲染或加入队列，请使用“渲染选项”。</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>之后视图停留在渲染这组图像的位置，这样之后保存的场景会渲染出同一组图像。“取消”会还原您自己的视图。</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 输出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>加载图标</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大图像尺寸：80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>设置 LumetraVR 输出</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>选择加载图标</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>图像 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>转台</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>半球面</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>翻滚</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>要创建哪种类型的 LumetraVR？</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>选择 LumetraVR 模式</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>请先创建动画再使用此选项。</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;欢迎使用 Lumetra %1&lt;/h3&gt;&lt;p&gt;首先，单击工具栏中的 &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; 导入您的模型。&lt;/p&gt;&lt;p&gt;或者，通过“文件-&gt;打开”打开项目 (.zsn)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>不再显示此对话框</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>正在编辑相机 %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>金属光泽度</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>清漆层光泽度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>正在合并部件</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>正在准备几何体</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在转换 Lumetra 几何体</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>正在处理几何体</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>在 %1 中新建文件夹失败。
请检查写入权限。</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>材质模板</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>无法保存材质模板 %1。</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>无法创建动画输出文件夹：%1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>找不到 FFMPEG 可执行文件 %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>在 %1 中找不到任何可处理的帧</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>无法将 %1 复制到 %2！错误代码 %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>默认加载图标</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>无效的 VR 名称“%1”。</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>无法创建输出文件夹 %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 已存在。
是否覆盖？</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>写入 VR 输出到 %1 失败。各帧保留在 %2 中。</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>无法加载文件传输库：%1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>主机 %1 拒绝连接</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>替换 iBooks 小组件</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>是否替换 iBooks 小组件？</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>正在复制文件..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>正在创建 VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>正在检查几何体</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>LumetraVR 图像集在第一张图像之前已停止：未保留任何图像。</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>LumetraVR 图像集已停止，未生成查看器。目前已渲染的图像（共 %2 张中的 %1 张）位于 %3。</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>网络渲染已没有可用的渲染节点，正在关闭。</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>所有渲染节点都未能加载场景</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>文件已存在。请选择新的解压目标位置。</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>已拒绝压缩包 %1：其 %2 MB 将解压为 %3 MB，只有损坏或恶意的压缩包才会声明这样的大小。</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>已拒绝压缩包 %1：解压后将占用 %2 MB，而 %3 仅有 %4 MB 可用空间。</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Lumetra %1 导入错误</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>未知文件格式</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>无法启动新线程</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>无法从 %1 读取数据</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>文件 %1 的 ZSN 版本不受支持。需要更新版本的 Lumetra。</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 不是有效的 ZSN 文件</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>未知错误？</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>请确保已安装 Alias，并且 Alias 程序文件的路径已加入 PATH 环境变量。</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>请重新安装 Lumetra 或联系 %1。</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>无法启动导入器 (%1)（错误代码 %2）</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>找不到任何已安装的 Maya 2011、2012 或 2013。
请安装 Maya 后重试。</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>导入此文件时出错</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>无法启动导入器</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>导入几何体失败</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>请在 Rhino 中先选择 View/Shaded，然后再保存文件。</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>您可能需要从建模系统中导出多边形数据。</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 不包含三维几何体。
%2
如需更多帮助，请联系 %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>读取 %1 失败</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>无法导入 %1 文件：Lumetra 没有适用的导入器。</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>文件已损坏：导入器在读取时停止。</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>文件可能已损坏：导入器在 %n 分钟后仍在读取，已被终止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>%n 秒内没有实时链接客户端连接。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>读取文件时出现错误，部分内容可能缺失。</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>%1 的部分图片不在文件指定的位置:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>实时链接已打开，但未在监听：另一个程序正在使用端口 %1。请在“编辑 &gt; 首选项 &gt; 高级”中选择其他端口，然后关闭实时链接再重新打开。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>实时链接已打开，但未在监听：端口 %1 只有系统才能打开。请在“编辑 &gt; 首选项 &gt; 高级”中选择大于 1023 的端口，然后关闭实时链接再重新打开。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>实时链接已打开，但未在监听：无法打开端口 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>实时链接客户端未表明其身份</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>实时链接场景中的组嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>链接请求版本不正确</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>正在渲染</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n 个核心</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>立即停止渲染？</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>保存并停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
</TS>
